/*
 * Switches nodes on and off, changes opacity and fills labels. `SetLocalText` leaves the text to
 * the `LocalizationText` components on the label's node, and formats it here when there are none.
 */
#include "foundation/core/scene_object_extension.h"

#include "base/strings.h"
#include "engine/render/material.h"
#include "engine/text/text.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/localisation/localization_text.h"

namespace nuvora {

void SceneObjectExtension::SetActiveSafe(const Ref<Node>& node, bool flag) {
    if (node) node->SetActive(flag);
}

// Acts on the whole node, so the component's siblings and the node's children are affected too.
void SceneObjectExtension::SetActiveSafe(const Ref<Component>& component, bool flag) {
    if (component) component->GetNode().SetActive(flag);
}

void SceneObjectExtension::SetTransparency(const Ref<Drawable>& drawable, float alpha) { drawable->SetAlpha(alpha); }

void SceneObjectExtension::SetTransparency(Material& material, float alpha, std::string_view propertyName) {
    // The colour is read back first, so red, green and blue stay as they are.
    material.SetColor(propertyName, material.GetColor(propertyName).WithAlpha(alpha));
}

void SceneObjectExtension::SetLocalText(const Ref<Text>& text, std::string_view key,
                                        const std::vector<std::string>& args) {
    if (key.empty()) return;
    const std::string source = ReplaceAll(key, "\n", "\\n");  // as line breaks stand in the tables
    bool translated = false;
    // The loop does not stop at the first match: if the node has several `LocalizationText`
    // components, they all get the key.
    for (const auto& component : text->GetNode().RawComponents()) {
        auto* localized = dynamic_cast<LocalizationText*>(component.get());
        if (localized) localized->PostSet(source, args);
        translated |= localized != nullptr;
    }
    if (!translated) text->SetText(FormatText(source, args));
}

}  // namespace nuvora
