/*
 * Waking records the line spacing and subscribes to the language change; each translation then
 * looks up the source text, fills in its arguments and writes the label. What was written is
 * remembered, so that the next translation can tell it from a text set by other code.
 */
#include "foundation/localisation/localization_text.h"

#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/core/event_util.h"
#include "foundation/localisation/localization_controller.h"

namespace nuvora {
namespace {

/// The Cyrillic face stands taller than the Latin one.
constexpr float kRussianLineSpacing = -4;

}  // namespace

NV_REGISTER(LocalizationText)

void LocalizationText::Validate() const {
    if (!GetNode().FindRaw<Text>()) throw std::runtime_error("needs a Text on its node");
}

Text& LocalizationText::Label() const { return *GetNode().Get<Text>(); }

void LocalizationText::OnWake() {
    // Read before the first change, so that the offset never piles up: 10 becomes 6 in Russian and
    // 10 again afterwards.
    _originLineSpacing = Label().LineSpacing();
    ChangeLineSpacing();
    EventUtil::Subscribe(Events::OnLanguageChanged, this, &LocalizationText::Translation);
    EventUtil::Subscribe(Events::OnLanguageChanged, this, &LocalizationText::ChangeLineSpacing);
}

void LocalizationText::PostSet() { PostSet(Label().GetText()); }

void LocalizationText::PostSet(std::string key, std::vector<std::string> args) {
    _originStr = std::move(key);
    _args = std::move(args);
    Show(FormatText(LocalizationController::Instance().GetLocalText(_originStr), _args));
}

void LocalizationText::Translation() {
    if (!Enabled()) return;
    // A foreign text becomes the new source, and the old arguments are dropped with the old key.
    if (Label().GetText() != _shown) return PostSet();
    PostSet(_originStr, _args);
}

void LocalizationText::Show(std::string text) {
    if (!text.empty()) Label().SetText(std::move(text));
    _shown = Label().GetText();
}

void LocalizationText::ChangeLineSpacing() {
    const bool russian = LocalizationController::Instance().CurrentAppLanguage() == SystemLanguage::Russian;
    Label().SetLineSpacing(_originLineSpacing + (russian ? kRussianLineSpacing : 0));
}

}  // namespace nuvora
