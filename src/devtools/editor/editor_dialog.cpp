/*
 * Shows a question with two buttons; either answer first gives up the dialog and then runs its
 * action.
 */
#include "devtools/editor/editor_dialog.h"

#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace nuvora::NuvoraEditor {

NV_REGISTER(EditorDialog)

void EditorDialog::Init(const std::string& des, const Action& onOkClicked, const Action& onCancelClicked) {
    _txtDes->SetText(des);
    // The action is captured by value, since the click may come after the caller's reference has
    // ended.
    _btnOk->Clicked.Add(this, [this, onOkClicked] { Answer(onOkClicked); });
    _btnCancel->Clicked.Add(this, [this, onCancelClicked] { Answer(onCancelClicked); });
}

void EditorDialog::Answer(const Action& action) {
    Destroy(GetNode());
    if (action) action();
}

}  // namespace nuvora::NuvoraEditor
