/*
 * Builds one row per known language, with separators under a parent of their own, and adds up the
 * content height while doing so. That height then sizes the content and places the scroll
 * position. The rows themselves switch the language; this view only remembers which one it opened
 * with and reports a difference on closing.
 */
#include "shell/settings/language_settings_view.h"

#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle_group.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/resources/resource_load_helper.h"
#include "shell/settings/language_button.h"

namespace nuvora {
namespace {

// Both heights must match the row and separator templates, as the layout is computed from them
// rather than measured.
constexpr float kRowHeight = 133;
/// A row and its separator.
constexpr float kRowPitch = 136;

}  // namespace

NV_REGISTER(LanguageSettingsView)

void LanguageSettingsView::AddButtonListener() {
    for (const Ref<Button>& button : {_okBtn, _closeBtn}) button->Clicked.Add(this, [this] { Close(); });
}

void LanguageSettingsView::InitView() {
    const std::vector<std::string> names = LocalizationController::Instance().LanguageList();
    // Rows, not names: a name that is no language of ours gets no row.
    size_t rows = 0;
    // Stays at the first row if none is on.
    size_t selected = 0;
    float height = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        const auto language = ParseEnum<SystemLanguage>(names[i]);
        if (!language) continue;
        const auto row =
            Instantiate<LanguageButton>(ResourceLoadHelper::LoadTemplate("UI/Settings/LanguageItem"), _itemContent);
        row->Init(*language, _toggleGroup);
        // Taken before the count goes up, so it is the zero-based row.
        if (row->IsOn()) selected = rows;
        ++rows;
        const bool last = i + 1 == names.size();
        if (!last) Instantiate(ResourceLoadHelper::LoadTemplate("UI/Settings/LanguageItemSeparator"), _sepContent);
        // The last row has no separator below it: three languages give 136 + 136 + 133 = 405.
        height += last ? kRowHeight : kRowPitch;
    }
    // The starting point for the comparison in OnClose.
    _tmpLastLanguage = LocalizationController::Instance().CurrentAppLanguage();
    _rtfContent->SetSizeDelta({_rtfContent->SizeDelta().x, height});
    ScrollTo(selected, height);
}

/// Puts the row in the middle of the viewport, as far as the ends of the list allow.
void LanguageSettingsView::ScrollTo(size_t row, float contentHeight) {
    const float viewport = _srMain->Viewport()->Size().y;
    const float travel = contentHeight - viewport;
    // The row's centre less half the viewport. With ten rows the content is 1357 high; in a
    // viewport of 800, row 5 wants 680 + 66.5 - 400 = 346.5 of a travel of 557, about 0.62 of the
    // way down.
    const float wanted = static_cast<float>(row) * kRowPitch + kRowHeight / 2 - viewport / 2;
    // Position 1 is the top and 0 the bottom, hence the subtraction. Content that fits stays at
    // the top, which also avoids dividing by zero.
    _srMain->SetVerticalPosition(travel <= 0 ? 1 : 1 - Clamp01(wanted / travel));
}

void LanguageSettingsView::OnClose() {
    const SystemLanguage language = LocalizationController::Instance().CurrentAppLanguage();
    // Compares only the first and last language, so trying several and returning to the first
    // reports no change.
    if (language != _tmpLastLanguage) ClickPage("change_language", std::string(EnumName(language)), viewName);
    ClickPage("close", "success", viewName);
}

}  // namespace nuvora
