/// Asks for one to five stars. Few lead to the feedback mail and many to the store.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;

class RateUsView final : public PopUpBaseView {
public:
    void CancelRate();

private:
    static constexpr const char* viewName = "rate_us";

    void AddButtonListener() override;
    void InitView() override { OnStarClicked(-1); }
    void OnStarClicked(int index);
    void OnSubmitClicked();
    void SubmitGoodRate();
    void RateSuccess();
    void CloseLoading();
    void OnSubmitSuccess(const std::string& result);

    Ref<Button> _btnSubmit;
    Ref<Button> _btnClose;
    Ref<Node> _goGreenSubmit;
    Ref<Node> _goGraySubmit;
    /// Each has the filled star as its first child and the empty one as its second.
    std::vector<Ref<Button>> _btnStars;
    int _star = 0;
    Ref<Node> _goLoading;

    NV_COMPONENT(RateUsView, PopUpBaseView, _btnSubmit, _btnClose, _goGreenSubmit, _goGraySubmit, _btnStars)
};

}  // namespace nuvora
