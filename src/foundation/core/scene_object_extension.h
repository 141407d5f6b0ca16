/// Small operations on scene objects that many views need.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "platform/random.h"

namespace nuvora {

class Drawable;
class Material;
class Text;

class SceneObjectExtension final {
public:
    /// These do nothing for an object that is missing or gone.
    static void SetActiveSafe(const Ref<Node>& node, bool flag);
    static void SetActiveSafe(const Ref<Component>& component, bool flag);

    /// Of an image, a label or a sprite.
    static void SetTransparency(const Ref<Drawable>& drawable, float alpha);
    static void SetTransparency(Material& material, float alpha, std::string_view propertyName);

    /// Shows the key with the arguments in place of "{0}", "{1}" and so on: translated, and following the language,
    /// if the label's node has a `LocalizationText`. An empty key changes nothing.
    static void SetLocalText(const Ref<Text>& text, std::string_view key, const std::vector<std::string>& args);
    template <class... Args>
    static void SetLocalText(const Ref<Text>& text, std::string_view key, const Args&... args) {
        SetLocalText(text, key, std::vector<std::string>{fmt::format("{}", args)...});
    }

    /// The empty value for an empty list. A list of one costs no draw.
    template <class List>
    static typename List::value_type Random(const List& list) {
        if (list.empty()) return {};
        return list[list.size() == 1 ? 0 : nuvora::Random::Range(0, static_cast<int>(list.size()))];
    }
};

}  // namespace nuvora
