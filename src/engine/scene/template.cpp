/*
 * Parses template text into a single outline and turns that outline into node trees through a
 * `TemplateBuilder`. Validating and instantiating both start from `Build`, which works on a
 * detached root, so a faulty template is found out before the scene is touched.
 */
#include "engine/scene/template.h"

#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_builder.h"
#include "platform/log.h"

namespace nuvora {

Asset<Template> Template::Load(const AssetSource& source) { return Parse(source.Bytes(), source.entry); }

Asset<Template> Template::Parse(std::string_view text, std::string_view file) {
    std::vector<Outline> lines = Outline::Parse(text, file);
    // The size is tested first, so `lines[0]` exists when its word is read. Empty text and two
    // outermost nodes both fail here.
    if (lines.size() != 1 || lines[0].Word(0) != "node")
        throw ContentError(file, 1, "a template is one outermost node");
    return std::make_shared<Template>(std::move(lines[0]));
}

std::unique_ptr<Node> Template::Build() const {
    std::unique_ptr<Node> root(new Node(Name()));
    TemplateBuilder().Build(*root, _root);
    return root;
}

void Template::Validate() const {
    const std::unique_ptr<Node> root = Build();
    for (const Ref<Component>& component : root->GetAllInChildren<Component>()) {
        try {
            component->Validate();
        } catch (const std::exception& error) {
            // The first component that objects ends the check, and its path tells which one it
            // was.
            _root.Fail(component->GetNode().Path() + ": " + error.what());
        }
    }
}

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const {
    std::unique_ptr<Node> built;
    try {
        built = Build();
    } catch (const ContentError& error) {
        Log::Error("[Assets] {}", error.what());
        return nullptr;
    }
    Node& home = parent ? *parent : Scene::Root();
    Ref<Node> instance = &home.Adopt(std::move(built));
    // `Build` leaves the tree asleep. Its activity is worked out here, once its fields are bound
    // and it has its parent.
    instance->RefreshActivity();
    home.NotifyChildrenChanged();
    return instance;
}

Ref<Node> Instantiate(const Asset<Template>& source, const Ref<Node>& parent) {
    if (!source) Log::Error("[Assets] no template to instantiate");
    return source ? source->Instantiate(parent) : nullptr;
}

Ref<Node> Instantiate(std::string_view key, const Ref<Node>& parent) {
    const Asset<Template> source = Assets::Find<Template>(key);
    if (!source) Log::Error("[Assets] no template {}", key);
    return source ? source->Instantiate(parent) : nullptr;
}

}  // namespace nuvora
