/*
 * Keeps the chosen number of stars and picks what follows from it on submitting. More than three
 * goes to the store behind a loading view, and anything else is recorded at once, with a feedback
 * mail for fewer than three. All these paths end in OnSubmitSuccess, which saves the stars, thanks
 * the player and closes.
 */
#include "shell/settings/rate_us_view.h"

#include <fmt/core.h>

#include "board/data/player_data_controller.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/core/common_utils.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "services/startup/sdk_helper.h"
#include "shell/settings/app_store_rating.h"

namespace nuvora {
namespace {

// Exactly three leads neither to the store nor to the mail.
constexpr int kNeutralStars = 3;

}  // namespace

NV_REGISTER(RateUsView)

void RateUsView::AddButtonListener() {
    // The index is captured by value, as the loop variable is gone by the time of the tap.
    for (int i = 0; i < std::ssize(_btnStars); ++i) _btnStars[i]->Clicked.Add(this, [this, i] { OnStarClicked(i); });
    _btnSubmit->Clicked.Add(this, &RateUsView::OnSubmitClicked);
    _btnClose->Clicked.Add(this, [this] {
        ClickPage("close", "success", viewName);
        Close();
    });
}

void RateUsView::OnStarClicked(int index) {
    // InitView passes -1, which gives no stars and a disabled submit button. A tap on the third
    // star passes 2, which gives 3 and fills the stars at 0, 1 and 2.
    _star = index + 1;
    for (int i = 0; i < std::ssize(_btnStars); ++i) {
        _btnStars[i]->GetNode().Child(0)->SetActive(i <= index);
        _btnStars[i]->GetNode().Child(1)->SetActive(i > index);
    }
    const bool chosen = _star > 0;
    _btnSubmit->SetInteractable(chosen);
    _btnSubmit->GetNode().Get<Image>()->SetSprite(
        ResourceLoadHelper::LoadAtlasSprite("Common", chosen ? "Button_220" : "Button_Gray_220"));
    _goGreenSubmit->SetActive(chosen);
    _goGraySubmit->SetActive(!chosen);
}

void RateUsView::OnSubmitClicked() {
    if (_star > kNeutralStars) return SubmitGoodRate();
    OnSubmitSuccess("close");
    // Comes after the popup has been told to close; the stars are still held in the member.
    if (_star < kNeutralStars) CommonUtils::ShowFeedbackEmail();
}

void RateUsView::SubmitGoodRate() {
    _goLoading = UIManager::Instance().OpenUI("UI/Popup/NuvoraLoadingView");
    const auto& config = SdkHelper::GameConfig();
    // The loading view goes away as soon as the store is up, and the rating is recorded when the
    // store is done.
    AppStoreRating::Rate(WhileAlive(this, [this] { CloseLoading(); }), WhileAlive(this, [this] { RateSuccess(); }),
                         config ? config->iOSAppId : "", true);
}

void RateUsView::CloseLoading() {
    // Both callbacks end up here, so the reference is cleared as it is used and the second call
    // does nothing.
    if (_goLoading) UIManager::Instance().CloseUI(std::exchange(_goLoading, nullptr));
}

void RateUsView::RateSuccess() {
    CloseLoading();
    // Also reached when the store failed, so the report says the player was sent there, not that a
    // rating was left.
    OnSubmitSuccess("redirect");
}

void RateUsView::CancelRate() {
    CloseLoading();
    OnSubmitSuccess("close");
}

void RateUsView::OnSubmitSuccess(const std::string& result) {
    PlayerDataController::Instance().Rate(_star);
    UIManager::Instance().ShowTipDialog("Thanks for your feedback.");
    // Four stars are reported as "rate_4".
    ClickPage(fmt::format("rate_{}", _star), result, viewName);
    Close();
}

}  // namespace nuvora
