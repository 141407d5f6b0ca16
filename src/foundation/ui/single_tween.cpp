/*
 * Drives one property of one node between values held in plain fields, and can put the node back
 * afterwards. `Bind` settles the target, checks it and stores its present state; `SetStartStatus`,
 * `BuildTween` and `RecoverStatus` rest on that and do nothing for a pause or an invalid step. The
 * editor functions go through `TargetOr` and `CanAnimate` instead, so they work on a step that was
 * never bound.
 */
#include "foundation/ui/single_tween.h"

#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "platform/log.h"

namespace nuvora {
namespace {

// Whatever a mode animates travels as four numbers: a vector in the first three, or an alpha in the last, with the
// rest of its colour before it.

bool IsFade(TweenType mode) { return mode >= TweenType::Image && mode <= TweenType::Canvas; }

// `Text` and `RichText` both resolve to the `Text` component. The result is empty when the node
// lacks it, so `CanAnimate` has to pass before `Read` or `Write` dereferences it.
Ref<Drawable> Faded(TweenType mode, const Node& node) {
    return mode == TweenType::Image ? Ref<Drawable>(node.Get<Image>()) : Ref<Drawable>(node.Get<Text>());
}

/// Logs why not.
bool CanAnimate(TweenType mode, const Node& node) {
    if (EnumName(mode).empty()) {
        Log::Error("不存在的UI动画类型！");
        return false;
    }
    // `Canvas` passes without a look at the node, because `Read` and `Write` add the `CanvasGroup`
    // themselves.
    if (!IsFade(mode) || mode == TweenType::Canvas || Faded(mode, node)) return true;
    Log::Error("{0}Tween类型的UI动画，游戏物体上必须挂载{0}组件！", EnumName(mode));
    return false;
}

// Needs a mutable node: reading the alpha of a `Canvas` adds the group if there is none. That
// alpha fills all four numbers, so it is also in the last, where `Write` looks for it.
Vec4 Read(TweenType mode, Node& node) {
    switch (mode) {
        case TweenType::Move:
            return {node.LocalPosition(), node.Depth(), 0};
        case TweenType::AnchorPos3D:
            return {node.Position(), node.Depth(), 0};
        case TweenType::Rotate:
            return {node.Tilt(), node.Rotation(), 0};
        case TweenType::Scale:
            return {node.Scale(), 1, 0};
        case TweenType::Canvas:
            return Vec4(node.GetOrAdd<CanvasGroup>()->Alpha());
        default:
            break;
    }
    const Color color = Faded(mode, node)->GetColor();
    return {color.r, color.g, color.b, color.a};
}

/// Of a colour it writes the alpha alone.
void Write(TweenType mode, Node& node, Vec4 value) {
    switch (mode) {
        case TweenType::Move:
            node.SetLocalPosition(Vec2(value));
            return node.SetDepth(value.z);
        case TweenType::AnchorPos3D:
            node.SetPosition(Vec2(value));
            return node.SetDepth(value.z);
        case TweenType::Rotate:
            node.SetTilt(Vec2(value));
            return node.SetRotation(value.z);
        case TweenType::Scale:
            return node.SetScale(Vec2(value));
        case TweenType::Canvas:
            return node.GetOrAdd<CanvasGroup>()->SetAlpha(value.w);
        default:
            return Faded(mode, node)->SetAlpha(value.w);
    }
}

/// The same angles, give or take whole turns, as near to `goal` as they can be.
Vec4 NearestTurn(Vec4 angles, Vec4 goal) { return angles - 360.f * glm::round((angles - goal) / 360.f); }

}  // namespace

void SingleTween::Bind(Node& owner) {
    // From here on `Target` is filled, so the other methods can dereference it without knowing the
    // owner.
    Target = &TargetOr(owner);
    _isValid = IsDelay || CanAnimate(Mode, *Target);
    // Has to follow the check, since reading a fade whose component is missing would dereference
    // an empty reference.
    if (Animates()) _recoverValue = Read(Mode, *Target);
}

void SingleTween::SetStartStatus() const {
    if (Animates() && OverrideStartStatus) Write(Mode, *Target, ValueAt(Point::Start));
}

Tween SingleTween::BuildTween() const {
    if (!Animates()) return {};
    const Vec4 end = ValueAt(Point::End);
    // The closures hold the mode, node and end value, not `this`, so the tween does not depend on
    // where the step lives.
    const auto get = [mode = Mode, node = Target, end] {
        // Starts from the equivalent angle closest to the end. At 350 with an end of 10, round(340
        // / 360) is 1, so the start becomes -10 and the node turns by 20 degrees, not 340.
        return mode == TweenType::Rotate ? NearestTurn(Read(mode, *node), end) : Read(mode, *node);
    };
    const auto set = [mode = Mode, node = Target](Vec4 value) { Write(mode, *node, value); };
    const Tween tween = Tween::To(Target, get, set, end, Duration);
    return UseCurve ? tween.Ease(Curve) : tween.Ease(EaseType);
}

void SingleTween::RecoverStatus() const {
    if (!Animates()) return;
    // `Write` would restore only the alpha of an image or text, so those take the other way and
    // get their whole stored colour back.
    if (!IsFade(Mode) || Mode == TweenType::Canvas) return Write(Mode, *Target, _recoverValue);
    Faded(Mode, *Target)->SetColor({_recoverValue.x, _recoverValue.y, _recoverValue.z, _recoverValue.w});
}

Vec4 SingleTween::ValueAt(Point point) const {
    const bool start = point == Point::Start;
    if (IsFade(Mode)) return Vec4(start ? StartAlpha : EndAlpha);
    if (Mode == TweenType::Rotate) return {start ? StartRotation : EndRotation, 0};
    if (Mode == TweenType::Scale) return {start ? StartScale : EndScale, 0};
    // `Move` and `AnchorPos3D` share the position fields.
    return {start ? StartPos : EndPos, 0};
}

// The inverse of `ValueAt`: a mode must pick the same field in both, or copying and pasting would
// disagree.
void SingleTween::SetValueAt(Point point, Vec4 value) {
    const bool start = point == Point::Start;
    if (IsFade(Mode)) {
        (start ? StartAlpha : EndAlpha) = value.w;
    } else if (Mode == TweenType::Rotate) {
        (start ? StartRotation : EndRotation) = Vec3(value);
    } else if (Mode == TweenType::Scale) {
        (start ? StartScale : EndScale) = Vec3(value);
    } else {
        (start ? StartPos : EndPos) = Vec3(value);
    }
}

void SingleTween::Copy(Point point, Node& owner) {
    if (CanAnimate(Mode, TargetOr(owner))) SetValueAt(point, Read(Mode, TargetOr(owner)));
}

void SingleTween::Paste(Point point, Node& owner) const {
    if (CanAnimate(Mode, TargetOr(owner))) Write(Mode, TargetOr(owner), ValueAt(point));
}

void SingleTween::CopyStartStatus(Node& owner) {
    // Without the override the start value is never applied, so there is nothing to copy into or
    // paste from.
    if (IsDelay || !OverrideStartStatus) return Log::Warning("No need Copy Start Status From Component.");
    Copy(Point::Start, owner);
}

void SingleTween::PasteStartStatus(Node& owner) {
    if (IsDelay || !OverrideStartStatus) return Log::Warning("Can not Paste Start Status To Component.");
    Paste(Point::Start, owner);
}

void SingleTween::CopyEndStatus(Node& owner) {
    if (IsDelay) return Log::Warning("No need Copy End Status From Component.");
    Copy(Point::End, owner);
}

void SingleTween::PasteEndStatus(Node& owner) {
    if (IsDelay) return Log::Warning("Can not Paste End Status To Component.");
    Paste(Point::End, owner);
}

}  // namespace nuvora
