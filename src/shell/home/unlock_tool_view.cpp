/*
 * Books the free booster as soon as the popup starts; the OK button only plays its flight to the
 * bar and closes. A popup that goes away early therefore costs the player nothing.
 */
#include "shell/home/unlock_tool_view.h"

#include "board/data/player_data_controller.h"
#include "board/data/tool_report_name.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/ui/ui_manager.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/home/tool_item1.h"

namespace nuvora {

NV_REGISTER(UnlockToolView)

void UnlockToolView::Show(EnumRewardItem toolType) {
    const auto view = UIManager::Instance().OpenCoveringUI<UnlockToolView>("UI/Tools/UnlockToolView", true);
    if (!view) return;
    // StartView grants by this type and InitView draws by it, so it must be set before they run.
    view->Init(toolType);
    ShowToolGuide = true;
}

void UnlockToolView::StartView() {
    PopUpBaseView::StartView();
    ScrewAudioPlayer::PlayUnlockItemSound();
    const char* kind = ToolReportName(_toolType);
    // A type without a report name gets neither the gift nor the report.
    if (!kind) return;
    // No event: the count in the bar changes when the gift has flown there.
    PlayerDataController::Instance().ChangeToolNum(_toolType, true, 1, false);
    BehaviorTrackerUtil::Instance().GetProps(kind, "guide", 1);
}

void UnlockToolView::AddButtonListener() { _okBtn->Clicked.Add(this, &UnlockToolView::OnOkClicked); }

void UnlockToolView::InitView() { _tool->Init(_toolType); }

void UnlockToolView::OnOkClicked() {
    ClickPage("ok", "success", "tool_unlock");
    // The flight starts from the icon's position, so it is launched before the popup closes.
    _tool->FlyToBar();
    UIManager::Instance().CloseUI(&GetNode());
    ShowToolGuide = false;
}

}  // namespace nuvora
