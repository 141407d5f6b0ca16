/*
 * Opens a popup with a text field and hands the text to a callback once the player confirms. OK
 * and Enter both go through Finish, while the close button skips the callback.
 */
#include "shell/settings/keyboard_prompt.h"

#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {

NV_REGISTER(KeyboardPrompt)

void KeyboardPrompt::Open(std::function<void(const std::string&)> onDone) {
    const auto prompt = UIManager::Instance().OpenUI<KeyboardPrompt>("UI/Settings/KeyboardPrompt");
    // If no prompt was opened, the callback is dropped and never runs.
    if (prompt) prompt->_onDone = std::move(onDone);
}

void KeyboardPrompt::AddButtonListener() {
    _btnOk->Clicked.Add(this, &KeyboardPrompt::Finish);
    _btnClose->Clicked.Add(this, [this] { Close(); });
    _input->EditEnded.Add(this, [this] {
        // Editing can end without Enter, and that must not count as confirming.
        if (Input::KeyPressed(Key::Enter)) Finish();
    });
}

void KeyboardPrompt::InitView() { _input->Focus(); }

void KeyboardPrompt::Finish() {
    Close([this] {
        if (_onDone) _onDone(_input->Value());
    });
}

}  // namespace nuvora
