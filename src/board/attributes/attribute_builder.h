/// Makes the attributes that a level gives its screws, with their ropes and chains. A parameter that makes no sense is
/// logged and its attribute left out, so that the level stays playable.
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/ref.h"

namespace nuvora {

class LockAttribute;
class Node;
class ScrewItem;

class AttributeBuilder final {
public:
    /// Every screw of the level, by id.
    explicit AttributeBuilder(const OrderedMap<int, Ref<ScrewItem>>& screws) : _screws(screws) {}

    /// Ropes and chains go under `links`.
    void CreateAttribute(ScrewItem& screw, const Ref<Node>& links);
    /// The locks made so far, in the order in which keys open them.
    std::vector<Ref<LockAttribute>> LockQueue() const;

private:
    void CreateLineItem(ScrewItem& screw, const std::string& text, const Ref<Node>& links) const;
    void CreateChainItem(ScrewItem& screw, const std::string& text, const Ref<Node>& links) const;
    void CreateLock(ScrewItem& screw, const std::string& text);
    /// Logs why there is none.
    Ref<ScrewItem> FindOtherEnd(const char* kind, const ScrewItem& screw, const std::string& idText) const;

    const OrderedMap<int, Ref<ScrewItem>>& _screws;
    std::vector<Ref<LockAttribute>> _locks;
};

}  // namespace nuvora
