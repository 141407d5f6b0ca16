/// Asks for one line of text, as a phone's on-screen keyboard would.
#pragma once

#include <functional>
#include <string>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class TextInput;

class KeyboardPrompt final : public PopUpBaseView {
public:
    /// `onDone` is not called when the prompt is cancelled.
    static void Open(std::function<void(const std::string&)> onDone);

private:
    void AddButtonListener() override;
    void InitView() override;
    void Finish();

    Ref<TextInput> _input;
    Ref<Button> _btnOk;
    Ref<Button> _btnClose;
    std::function<void(const std::string&)> _onDone;

    NV_COMPONENT(KeyboardPrompt, PopUpBaseView, _input, _btnOk, _btnClose)
};

}  // namespace nuvora
