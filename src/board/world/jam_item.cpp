/*
 * Builds a plank from its model, drives the colours and hole lists of its shader, and hands it to
 * physics as its screws are collected. `Init` sets the shape and the place before the display,
 * because pixel widths are divided by the node's scale. `SetScrewPoints` belongs after `Init`,
 * since it needs the measured size. Every colour change goes through `SetLook`, so `_look` is what
 * the material shows, and each fade starts from there. Freezing and gravity change apart from the
 * colours, except that the end of the fade to colour also sets the falling gravity.
 */
#include "board/world/jam_item.h"

#include <limits>

#include "board/data/game_data_controller.h"
#include "board/data/screw_game_config.h"
#include "board/flow/game_play_controller.h"
#include "board/state/double_stage_area.h"
#include "board/state/stage_item.h"
#include "board/world/game_world.h"
#include "board/world/hammer_ani.h"
#include "board/world/jam_renderer.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/scene/register.h"
#include "foundation/core/number_utils.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/log.h"

namespace nuvora {
namespace {

// Must not exceed `kListLength`, or the list of all holes that `SetHoleCells` falls back on would
// be cut short.
constexpr size_t kMaxHoles = 20;
/// The shader looks for a pixel's nearest hole only among those that can reach its cell of the picture, which has so
/// many cells along each side. Each cell names a stretch of a list of holes that may hold so many in all; beyond
/// that, every cell names all the holes.
constexpr int kCellsAlong = 8;
constexpr size_t kListLength = 128;
/// A cell's stretch is its start plus this times its end.
constexpr size_t kStretchEnds = 256;
/// Spares the cells a doubt about rounding, in pixels of the picture.
constexpr float kCellMargin = 1;
/// The configured outline width is in thirtieths of a pixel.
constexpr float kOutlineUnitsPerPixel = 30;
constexpr float kAppearTime = 1.f / 3;
constexpr float kRevealTime = 0.6f;
constexpr float kGrayDelay = 0.4f;
constexpr float kColorDelay = 0.45f;

const GamePhysicsConfig& PhysicsConfig() { return ScrewGameConfig::Current().PhysicsConfig; }

}  // namespace

Asset<Sprite> JamItem::LoadShape(int number) {
    const Asset<Sprite> shape = ResourceLoadHelper::LoadSprite("Game/Jam/jam_" + NumberUtils::GetIndexStr(number));
    // Shape 1 is returned even if it fails to load, which ends the recursion, so a caller can
    // still get null.
    return shape || number == 1 ? shape : LoadShape(1);
}

NV_REGISTER(JamItem)

void JamItem::Init(const JamPtr& jamModel, int layerId, int layerColorIndex, JamDisplayState state) {
    _jamModel = jamModel;
    _layerId = layerId;
    _displayState = state;
    _coloredLook = JamLook::Colored(layerColorIndex);
    SetShape();
    Place();
    SetUpDisplay();
    _collider->onCollisionEnter.Add(this, &JamItem::OnTouch);
}

void JamItem::SetShape() {
    const Asset<Sprite> shape = LoadShape(_jamModel->jam_id);
    _srMain->SetMaterial(ResourceLoadHelper::LoadMaterial("JamShader"));
    _srMain->SetSprite(shape);
    if (!shape) return;
    _jamSize = shape->WorldSize();
    // Works on a copy, so that the shared sprite keeps its outlines in pixels while the collider
    // gets world units.
    std::vector<Polygon> outlines = shape->outlines;
    for (Polygon& outline : outlines) {
        for (Vec2& corner : outline) corner /= kPixelsPerUnit;
    }
    _collider->SetOutlines(std::move(outlines));
}

void JamItem::Place() {
    JamModel& jam = *_jamModel;
    // A scale of zero stands for one. It is written back to the model, and it keeps `Unscaled`
    // from dividing by zero.
    if (jam.scale == 0) jam.scale = 1;
    GetNode().SetLocalPosition(jam.position);
    GetNode().SetRotation(jam.rotation);
    // Mirroring is a negative scale, which is why `Unscaled` takes the absolute value.
    GetNode().SetScale(Vec2(jam.h_mirror ? -1 : 1, jam.v_mirror ? -1 : 1) * jam.scale);
}

// The bounds are a snapshot: they do not follow the plank until this is called again.
void JamItem::CheckBound() { _jamBounds = _collider->Bounds(); }

// At a scale of -1.5, 30 pixels come out as 20, which the node's scale then brings back to 30.
float JamItem::Unscaled(int pixels) const { return std::abs(static_cast<float>(pixels) / GetNode().Scale().x); }
float JamItem::JamHoleRadius() const { return Unscaled(ScrewGameConfig::HoleRadius()); }
float JamItem::JamHoleEdgeWidth() const { return Unscaled(ScrewGameConfig::HoleEdgeWidth()); }
Vec4 JamItem::JamShadow() const {
    return {Unscaled(ScrewGameConfig::DropShadow()), Unscaled(ScrewGameConfig::InnerShadow()), 0, 0};
}

void JamItem::SetUpDisplay() {
    Material& material = _srMain->OwnMaterial();
    material.SetVector("_ShadowOffset", JamShadow());
    material.SetVector("_ShadowCast", {GameDataController::Instance().JamShadowOffset / kPixelsPerUnit, 0, 0});
    material.SetFloat("_Outline", Unscaled(ScrewGameConfig::Current().JamOutline) / kOutlineUnitsPerPixel);
    const bool colored = _displayState == JamDisplayState::Color;
    const JamLook look = colored ? _coloredLook : JamLook::Gray();
    ShowHoles(colored);
    // Starts from the same colours at zero alpha, so that appearing changes only the opacity. A
    // hidden plank stays like this until `SetDisplayState` fades it in.
    SetLook(look.Invisible());
    if (_displayState != JamDisplayState::Hidden)
        FadeLook(look.WithAlphasOf(_coloredLook), kAppearTime).Ease(Ease::InOutSine);
}

void JamItem::ShowHoles(bool shown) {
    _srMain->OwnMaterial().SetFloat("_CircleRadius", shown ? JamHoleRadius() : 0);
    _srMain->OwnMaterial().SetFloat("_CircleEdgeWidth", shown ? JamHoleEdgeWidth() : 0);
    SetHoleCells();
}

// Lists for each cell the holes within reach of it, one cell after another in `xs` and `ys`. The
// reach uses the full hole size even while the holes are not shown, so the lists depend only on
// the positions, the size and the scale.
void JamItem::SetHoleCells() {
    const Vec2 size = _jamSize * kPixelsPerUnit;
    const float reach = JamHoleRadius() + JamHoleEdgeWidth() + kCellMargin;
    // The pixels beyond the picture belong to the cells at its edge.
    const auto seam = [](int at, float length) {
        constexpr float kBeyond = std::numeric_limits<float>::infinity();
        // In a picture 800 pixels wide, column 2 runs from 200 to 300, while column 0 runs from
        // minus infinity to 100.
        return at == 0 ? -kBeyond : at == kCellsAlong ? kBeyond : static_cast<float>(at) / kCellsAlong * length;
    };
    std::vector<float> xs, ys;
    std::array<float, kCellsAlong * kCellsAlong> cells{};
    for (int row = 0; row < kCellsAlong; ++row) {
        for (int column = 0; column < kCellsAlong; ++column) {
            const Vec2 low(seam(column, size.x), seam(row, size.y));
            const Vec2 high(seam(column + 1, size.x), seam(row + 1, size.y));
            const size_t start = xs.size();
            for (const Vec2 hole : _holes) {
                // The offset from the cell's nearest point, zero for a hole inside the cell. With
                // a reach of 25, a hole 20 pixels to the left of a cell is listed, and one 20 to
                // the left and 20 below is not, being about 28 away.
                const Vec2 away = hole - glm::clamp(hole, low, high);
                if (glm::dot(away, away) > reach * reach) continue;
                xs.push_back(hole.x);
                ys.push_back(hole.y);
            }
            // A stretch from 3 up to but not including 5 is stored as 3 + 256 * 5 = 1283. The
            // start stays below 256 in any list that is kept, so both numbers can be told apart
            // again. An empty cell has equal ends.
            cells[row * kCellsAlong + column] = static_cast<float>(start + kStretchEnds * xs.size());
        }
    }
    if (xs.size() > kListLength) {
        xs.clear();
        ys.clear();
        for (const Vec2 hole : _holes) {
            xs.push_back(hole.x);
            ys.push_back(hole.y);
        }
        // The start is 0 and the end is the number of holes, so 20 holes give 5120 in every cell.
        cells.fill(static_cast<float>(kStretchEnds * _holes.size()));
    }
    // Pads with zeros to a fixed length; no cell's stretch reaches into the padding.
    xs.resize(kListLength);
    ys.resize(kListLength);
    Material& material = _srMain->OwnMaterial();
    material.SetFloats("_CirclesPosX", xs);
    material.SetFloats("_CirclesPosY", ys);
    material.SetFloats("_HolesInCell", cells);
}

void JamItem::SetLook(const JamLook& look) {
    _look = look;
    look.ApplyTo(_srMain->OwnMaterial());
}

Tween JamItem::FadeLook(const JamLook& to, float duration) {
    // Two fades running at once would overwrite each other's colours. The starting look is taken
    // now, not after a delay the caller adds, so a fade that is cut short carries on from the
    // colours it had reached.
    _fade.Kill();
    return _fade =
               Tween::Value(this, 0, 1, duration, [this, from = _look, to](float t) { SetLook(Lerp(from, to, t)); });
}

void JamItem::SetScrewPoints(const std::vector<Vec2>& positions, int total) {
    // Counts all the positions, even those beyond the holes that can be drawn: 25 positions with a
    // negative total give 25 screws but 20 holes.
    _connectedScrewCount = total < 0 ? static_cast<int>(positions.size()) : total;
    if (positions.size() > kMaxHoles)
        Log::Error("jam board shader support max {} hole, but get {}", kMaxHoles, positions.size());
    const size_t count = std::min(positions.size(), kMaxHoles);
    _holes.clear();
    // Moves the origin from the centre to the bottom left corner. On a plank 4 units wide, x = 1
    // becomes (0.25 + 0.5) * 4 = 3 units, then pixels.
    for (size_t i = 0; i < count; ++i) _holes.push_back((positions[i] / _jamSize + 0.5f) * (_jamSize * kPixelsPerUnit));
    SetHoleCells();
}

void JamItem::SetDisplayState(JamDisplayState state) {
    const JamDisplayState before = std::exchange(_displayState, state);
    // Only hidden to grey, and hidden or grey to colour, are animated. Any other change just
    // records the state.
    if (before == JamDisplayState::Hidden && state == JamDisplayState::Gray) {
        FadeLook(JamLook::Gray(), kRevealTime).Delay(kGrayDelay);
    } else if (before != JamDisplayState::Color && state == JamDisplayState::Color) {
        // The holes get their size at once, before the delay, and their colours come in with the
        // fade.
        ShowHoles(true);
        FadeLook(_coloredLook, kRevealTime).Delay(kColorDelay).OnComplete(this, [this] {
            _rb->SetGravityScale(PhysicsConfig().gravityScaleOnFall);
        });
    }
}

// It starts out held in place, and is let go only when its screws have certainly taken hold.
void JamItem::OnFirstFrame() {
    Timer::DelayFrameAction(this, 1, [this] { StartPhysics(); });
}

void JamItem::StartPhysics() {
    // A locked plank stays frozen until its last screw is collected or `OnTouch` knocks it loose.
    if (!_jamModel->is_lock) _rb->SetConstraints(Freeze::None);
    _rb->SetGravityScale(PhysicsConfig().gravityScale);
    _rb->SetAngularDamping(PhysicsConfig().angularDrag);
    _rb->SetAutoMass(PhysicsConfig().useAutoMass);
    _rb->SetMass(PhysicsConfig().mass);
}

void JamItem::OnConnectedScrewCollected() {
    // A locked plank with two screws stays frozen after the first and is freed by the second. The
    // next line must come after this one, as it reads the constraints just set. A plank that is
    // already free gets the falling gravity with its first collected screw.
    if (--_connectedScrewCount <= 0) _rb->SetConstraints(Freeze::None);
    if (_rb->Constraints() == Freeze::None) _rb->SetGravityScale(PhysicsConfig().gravityScaleOnFall);
}

void JamItem::OnTouch(Collider& other) {
    const Ref<JamItem> jam = other.GetNode().Get<JamItem>();
    // Only a plank of the same layer can do this, and only to a locked one that hangs on its last
    // screw.
    const bool knockedLoose = jam && jam->_layerId == _layerId && _jamModel->is_lock && _connectedScrewCount == 1;
    if (knockedLoose) _rb->SetConstraints(Freeze::None);
}

void JamItem::OnColliderDown(const PointerEvent& event) {
    GamePlayController& driver = GamePlayController::Instance();
    if (driver.Status() != GameStatus::Ongoing || driver.IsForbidOperation()) return;
    if (driver.World()->StageArea()->GetStageItemsCount(StageItemState::MovingInToArea) > 0) return;
    driver.PlayClickEffect();
    // The click effect plays for any accepted tap, but a plank already struck does not use the
    // hammer again.
    if (driver.HammerMode() && !_isClicked) Smash(event.world);
}

void JamItem::Smash(Vec2 point) {
    _isClicked = true;
    GamePlayController& driver = GamePlayController::Instance();
    driver.HammerClicked();
    const Ref<Node> hammer = driver.SpawnEffect(ResourceLoadHelper::LoadTemplate("Game/Effect/HammerAni"), point);
    // Passes on the body colour as it is now, even in the middle of a fade. The plank is not
    // removed here; the hammer's animation is given it.
    hammer->Get<HammerAni>()->Init(_look.target, this);
}

void JamItem::OnDestroy() { Destroyed.Raise(*this); }

}  // namespace nuvora
