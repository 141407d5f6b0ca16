/// Shows how far the level chest has filled, and leads on to the next level.
#pragma once

#include <string>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class Text;

class StarChestView final : public PopUpBaseView {
private:
    void InitView() override;
    void AddButtonListener() override;
    void OnCloseClicked();
    void OnPlayClicked();
    void ReportClick(const std::string& action) const;

    Ref<Button> _btnClose;
    Ref<Button> _btnPlay;
    Ref<Node> _rtfProgress;
    Ref<Text> _tmpProgress;
    std::string _viewName = "star_chest";
    std::string _from = "home";

    NV_COMPONENT(StarChestView, PopUpBaseView, _btnClose, _btnPlay, _rtfProgress, _tmpProgress)
};

}  // namespace nuvora
