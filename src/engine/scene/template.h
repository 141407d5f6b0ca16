/// A tree of nodes and components, written as text. docs/architecture.md describes the format.
#pragma once

#include <string>
#include <string_view>

#include "base/outline.h"
#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace nuvora {

class Template final {
public:
    static constexpr std::string_view kFolder = "Templates", kExtension = ".view";

    static Asset<Template> Load(const AssetSource& source);
    /// Throws `ContentError`.
    static Asset<Template> Parse(std::string_view text, std::string_view file);

    explicit Template(Outline root) : _root(std::move(root)) {}

    /// The name of its root node.
    const std::string& Name() const { return _root.Word(1); }
    const Outline& Root() const { return _root; }

    /// As the last child of `parent`, or at the top level. A faulty template is logged and gives nothing.
    Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const;
    /// An instance outside the scene, bound but asleep. Throws `ContentError`.
    std::unique_ptr<Node> Build() const;
    /// Builds an instance and lets each of its components judge its set-up. Throws `ContentError`.
    void Validate() const;

private:
    Outline _root;
};

/// These log an error and give nothing when the template is missing.
Ref<Node> Instantiate(const Asset<Template>& source, const Ref<Node>& parent = nullptr);
Ref<Node> Instantiate(std::string_view key, const Ref<Node>& parent = nullptr);

/// Gives the instance's component of that class.
template <class T, class Source>
Ref<T> Instantiate(const Source& source, const Ref<Node>& parent = nullptr) {
    const Ref<Node> node = Instantiate(source, parent);
    return node ? node->Get<T>() : nullptr;
}

}  // namespace nuvora
