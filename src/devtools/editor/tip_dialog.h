/// A question with a title, as a popup of the game.
#pragma once

#include <string>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {
class Button;
class Text;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class TipDialog final : public PopUpBaseView {
public:
    /// Either action may be empty. The close button runs neither.
    void Init(const std::string& title, const std::string& des, Action onOkClicked, Action onCancelClicked);

private:
    void AddButtonListener() override;

    Ref<Text> _txtTitle;
    Ref<Text> _txtDes;
    Ref<Button> _btnOk;
    Ref<Button> _btnCancel;
    Ref<Button> _btnClose;
    Action _onOkClicked;
    Action _onCancelClicked;

    NV_COMPONENT(TipDialog, PopUpBaseView, _txtTitle, _txtDes, _btnOk, _btnCancel, _btnClose)
};

}  // namespace nuvora::NuvoraEditor
