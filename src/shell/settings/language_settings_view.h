/// The list of languages, opened with the current one in the middle.
#pragma once

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class ScrollView;
class ToggleGroup;

enum class SystemLanguage;

class LanguageSettingsView final : public PopUpBaseView {
private:
    static constexpr const char* viewName = "language";

    void AddButtonListener() override;
    void InitView() override;
    // Sends the reports here, so both buttons need only close the popup.
    void OnClose() override;
    void ScrollTo(size_t row, float contentHeight);

    // Rows and separators have separate parents, so neither shifts the child order of the other.
    Ref<Node> _itemContent;
    Ref<Node> _sepContent;
    Ref<Button> _okBtn;
    Ref<Button> _closeBtn;
    Ref<ToggleGroup> _toggleGroup;
    // Its height is set from the computed total; its width is kept.
    Ref<Node> _rtfContent;
    Ref<ScrollView> _srMain;
    // The language when the list was built, not the one chosen last.
    SystemLanguage _tmpLastLanguage{};

    NV_COMPONENT(LanguageSettingsView, PopUpBaseView, _itemContent, _sepContent, _okBtn, _closeBtn, _toggleGroup,
                 _rtfContent, _srMain)
};

}  // namespace nuvora
