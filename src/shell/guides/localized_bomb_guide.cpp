/*
 * Lets the base class write the translation, then reads the label back and adds a sprite tag,
 * unless the text is empty.
 */
#include "shell/guides/localized_bomb_guide.h"

#include "engine/scene/register.h"
#include "engine/text/text.h"

namespace nuvora {

NV_REGISTER(LocalizedBombGuide)

void LocalizedBombGuide::Translation() {
    if (!Enabled()) return;
    LocalizationText::Translation();
    const std::string translation = GetNode().Get<Text>()->GetText();
    if (!translation.empty()) Show(translation + "<sprite=5>");
}

}  // namespace nuvora
