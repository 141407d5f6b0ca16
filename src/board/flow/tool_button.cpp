/*
 * Shows a booster's icon, count and usable or greyed look, and keeps them current through events.
 * Init sets the type and the first look, and the first frame then subscribes according to that
 * type, so Init has to come before it. Count and look are refreshed separately: a new number does
 * not change whether the button looks usable.
 */
#include "board/flow/tool_button.h"

#include <fmt/core.h>

#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/core/event_util.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {

NV_REGISTER(ToolButton)

void ToolButton::Init(EnumRewardItem type, int num, Action onClick, Action onAdd) {
    _type = type;
    GetNode().SetName(fmt::format("{}Button", EnumName(type)));
    _icon->SetSprite(ResourceLoadHelper::LoadAtlasSprite("Common", fmt::format("Icon_{}", EnumName(type))));
    RefreshUI(num);
    // Every booster starts out looking usable; the check at the end of Init corrects this for the
    // magnet alone.
    SetActive(true);
    _btnMain->Clicked.Add(this, std::move(onClick));
    _btnAdd->Clicked.Add(this, std::move(onAdd));
    OnHolderScrewCheck();
}

void ToolButton::OnFirstFrame() {
    EventUtil::Subscribe(Events::OnToolNumChanged, this, [this](EnumRewardItem kind) {
        // The event goes out for every kind of booster, so others are skipped. The number is read
        // from the player's data, as the event names only the kind.
        if (kind == _type) RefreshUI(PlayerDataController::Instance().GetToolNum(kind));
    });
    EventUtil::Subscribe(Events::OnToolFlyArrived, this, [this](EnumRewardItem kind) {
        if (kind == _type) PlayNumAddAnimation();
    });
    EventUtil::Subscribe(Events::OnHolderScrewCheck, this, &ToolButton::OnHolderScrewCheck);
    // These two events carry the new look themselves, whereas the hammer below has to ask the
    // controller after each destroyed jam.
    if (_type == EnumRewardItem::Hole) EventUtil::Subscribe(Events::OnHoleAdded, this, &ToolButton::SetActive);
    if (_type == EnumRewardItem::Magnet) EventUtil::Subscribe(Events::OnBoxAdded, this, &ToolButton::SetActive);
    if (_type == EnumRewardItem::Hammer) {
        EventUtil::Subscribe(Events::OnJamDestroyed, this,
                             [this] { SetActive(GamePlayController::Instance().CanUseHammer()); });
    }
}

// Does nothing for boosters other than the magnet, so each button can subscribe to it.
void ToolButton::OnHolderScrewCheck() {
    if (_type == EnumRewardItem::Magnet) SetActive(GamePlayController::Instance().CheckMagnetUsable());
}

void ToolButton::PlayNumAddAnimation() {
    // A quick dip to 0.8 and back to full size, about 0.13 seconds in all.
    Tween::Sequence(this).Append(Tween::ScaleTo(_icon, 0.8f, 0.05f)).Append(Tween::ScaleTo(_icon, 1, 1 / 12.f));
}

Ref<Node> ToolButton::IconRect() const { return &_icon->GetNode(); }

Vec2 ToolButton::IconPos() const { return IconRect()->WorldPosition(); }

void ToolButton::RefreshUI(int num) {
    // Both labels get the number, so a later change of look needs no new count.
    _txtNum->SetText(std::to_string(num));
    _txtDisableNum->SetText(std::to_string(num));
    // Zero swaps the dot for the add sign; a negative number would show neither.
    _goRedDot->SetActive(num > 0);
    _goAdd->SetActive(num == 0);
}

void ToolButton::SetActive(bool isActive) {
    // Kept for callers of IsEnableUsed; the rest of this method changes only what is drawn.
    _isEnableUsed = isActive;
    _imgBg->SetSprite(
        ResourceLoadHelper::LoadAtlasSprite("GameView", isActive ? "Tool_Button_Normal" : "Tool_Button_Disable"));
    _goEnable->SetActive(isActive);
    _goDisable->SetActive(!isActive);
    _icon->SetColor(Color::White().WithAlpha(isActive ? 1 : 0.5f));
}

}  // namespace nuvora
