/// Makes one instance of a template: first all nodes and components, then their fields, so that a field may name a
/// node that comes later. An override is simply applied after the line that it overrides.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/outline.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"

namespace nuvora {

class TemplateBuilder final {
public:
    /// Throws `ContentError`.
    void Build(Node& root, const Outline& line);

private:
    /// A field of a component, or a `param` that stands for one.
    struct Setting {
        Component* component;
        std::string field;
        const Json* value;
        const Outline* line;
    };
    struct Added {
        Component* component;
        const Outline* line;
    };

    void Apply(Node& node, const Outline& line, int depth);
    void ApplyChild(Node& node, const Outline& child, int depth);
    void ApplyComponent(Node& node, const Outline& line);
    bool ApplyParam(Node& node, const std::string& name, const Json& value, const Outline& line);
    void Bind(const Setting& setting);
    void BindRestByName(const Added& added);

    std::vector<Setting> _settings;
    /// The `param` lines of each node, in their order.
    std::unordered_map<const Node*, std::vector<const Outline*>> _params;
    std::vector<Added> _added;
    std::vector<std::pair<Component*, const ComponentType::Field*>> _given;
};

}  // namespace nuvora
