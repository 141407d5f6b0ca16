/// The box in which the editor asks its questions.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nuvora {
class Button;
class Text;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class EditorDialog final : public Component {
public:
    /// Either action may be empty. Both buttons close the dialog.
    void Init(const std::string& des, const Action& onOkClicked, const Action& onCancelClicked = {});

private:
    void Answer(const Action& action);

    Ref<Text> _txtDes;
    Ref<Button> _btnOk;
    Ref<Button> _btnCancel;

    NV_COMPONENT(EditorDialog, Component, _txtDes, _btnOk, _btnCancel)
};

}  // namespace nuvora::NuvoraEditor
