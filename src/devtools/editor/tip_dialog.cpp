/*
 * Stores the dialog's two actions and passes the chosen one to the popup's Close when its button
 * is clicked.
 */
#include "devtools/editor/tip_dialog.h"

#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace nuvora::NuvoraEditor {

NV_REGISTER(TipDialog)

void TipDialog::Init(const std::string& title, const std::string& des, Action onOkClicked, Action onCancelClicked) {
    _txtTitle->SetText(title);
    _txtDes->SetText(des);
    _onOkClicked = std::move(onOkClicked);
    _onCancelClicked = std::move(onCancelClicked);
}

void TipDialog::AddButtonListener() {
    // The action is read at the click, so the listeners may be added before Init sets it.
    _btnOk->Clicked.Add(this, [this] { Close(_onOkClicked); });
    _btnCancel->Clicked.Add(this, [this] { Close(_onCancelClicked); });
    _btnClose->Clicked.Add(this, [this] { Close(); });
}

}  // namespace nuvora::NuvoraEditor
