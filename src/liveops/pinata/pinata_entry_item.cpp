/*
 * Draws one dot and either shows it filled at once or fills it by animation after a delay, and
 * scales its numbers with its size.
 */
#include "liveops/pinata/pinata_entry_item.h"

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "liveops/pinata/pinata_sprites.h"

namespace nuvora {
namespace {

constexpr float FullAnimDelay = 0.5f;

}  // namespace

NV_REGISTER(PinataEntryItem)

void PinataEntryItem::Init(int progress, int itemIndex, int goal, bool needPlayFullAnim) {
    // With a goal of 5, dot 1 is First, 2 to 4 are Middle and 5 is Last. A single dot is First, as
    // that test comes first.
    const BgType type = itemIndex < 2 ? BgType::First : itemIndex < goal ? BgType::Middle : BgType::Last;
    SetPinataSprite(_bgImage, "Sprite/Home_Bg_Dot", static_cast<int>(type) + 1);
    _numText1->SetText(std::to_string(itemIndex));
    _numText2->SetText(std::to_string(itemIndex));
    SetFullImage(progress >= itemIndex, needPlayFullAnim);
}

void PinataEntryItem::SetFullImage(bool isFull, bool needPlayFullAnim) {
    // A fill still waiting from an earlier call would otherwise light a dot that has since been
    // emptied.
    Timer::Cancel(_playFullAnimTimer);
    _fullAnim->SetEnabled(false);
    _fullAnim->Rebind();
    _fullAnim->GetNode().SetActive(isFull && !needPlayFullAnim);
    if (!isFull || !needPlayFullAnim) return;
    const auto fill = [this] {
        _fullAnim->SetEnabled(true);
        _fullAnim->GetNode().SetActive(true);
        _fullAnim->Play("pinata_zhang");
    };
    _playFullAnimTimer = Timer::DelayAction(this, FullAnimDelay, fill, {.useRealTime = true});
}

// Not taken on waking: a dot may be made while the home screen is hidden.
Vec2 PinataEntryItem::BaseLayoutSize() {
    // Zero means not measured yet. This must happen before the first SetSize, which overwrites the
    // template's size.
    if (_baseLayoutSize.x <= 0) {
        _baseLayoutSize = GetNode().Size();
        _baseFontSize1 = _numText1->FontSize();
        _baseFontSize2 = _numText2->FontSize();
    }
    return _baseLayoutSize;
}

void PinataEntryItem::SetLayoutSize(Vec2 size) {
    // BaseLayoutSize also records the font sizes used below.
    const float scale = size.x / BaseLayoutSize().x;
    GetNode().SetSize(size);
    _numText1->SetFontSize(_baseFontSize1 * scale);
    _numText2->SetFontSize(_baseFontSize2 * scale);
}

}  // namespace nuvora
