/*
 * Equips one screw at a time with the attributes its model lists, instantiating each from a
 * template and hanging it under the screw's head. `CreateAttribute` picks the steps by kind; lines
 * and chains also need a second screw, which `FindOtherEnd` looks up in `_screws`, so the partners
 * have to be there beforehand. Locks also collect in `_locks`, so `LockQueue` is complete only
 * once the last screw has been through. Content mistakes found here are logged, and building goes
 * on.
 */
#include "board/attributes/attribute_builder.h"

#include "base/strings.h"
#include "board/attributes/bomb_attribute.h"
#include "board/attributes/chain_attribute.h"
#include "board/attributes/chain_item.h"
#include "board/attributes/ice_attribute.h"
#include "board/attributes/key_attribute.h"
#include "board/attributes/line_attribute.h"
#include "board/attributes/lock_attribute.h"
#include "board/attributes/shutter_attribute.h"
#include "board/world/screw_item.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/log.h"

namespace nuvora {
namespace {

/// These stick out, so their screws are drawn over the others.
constexpr int kKeyRaise = 1, kBombRaise = 2;

template <class T>
Ref<T> Make(const std::string& name, const Ref<Node>& parent) {
    return Instantiate<T>(ResourceLoadHelper::LoadTemplate("Game/Attribute/" + name), parent);
}

// The attribute is registered with the screw before it is returned, so any set-up by the caller,
// such as `SetInitState`, comes after `AddAttribute`.
template <class Attribute>
Ref<Attribute> Attach(const std::string& name, ScrewItem& screw) {
    const Ref<Attribute> attribute = Make<Attribute>(name, screw.Head());
    screw.AddAttribute(attribute);
    return attribute;
}

template <class Item>
Ref<Item> Link(const std::string& name, ScrewItem& from, const Ref<ScrewItem>& to, const Ref<Node>& links) {
    const Ref<Item> item = Make<Item>(name, links);
    // The item hangs under `links` but takes over the screw's local position, which puts it on the
    // screw as long as `links` and the screw's parent share one coordinate space.
    item->GetNode().SetLocalPosition(from.GetNode().LocalPosition());
    item->Init(&from, to);
    return item;
}

void CreateBomb(ScrewItem& screw, const std::string& text) {
    // Only a number of 0 or less is turned away, before anything is attached. Text that is not a
    // plain integer counts as 1 here and reaches `SetInitState` unchanged.
    if (ParseInt(text).value_or(1) <= 0)
        return Log::Error("Bomb Attribute on ScrewId:{} has no time to count!", screw.Model()->id);
    const auto bomb = Attach<BombAttribute>("BombAttribute", screw);
    const Ref<Animator> animator = screw.GetNode().GetOrAdd<Animator>();
    animator->SetController(ResourceLoadHelper::LoadAnimatorController("Game/Attribute/Bomb"));
    bomb->SetInitState(text, screw.Model()->screw_id, animator);
    // Added to the present order, not set outright, so the screw keeps the place it had been given
    // among the others.
    screw.SetSortOrder(screw.SortOrder() + kBombRaise);
}

void CreateKey(ScrewItem& screw) {
    Attach<KeyAttribute>("KeyAttribute", screw);
    screw.SetSortOrder(screw.SortOrder() + kKeyRaise);
}

}  // namespace

void AttributeBuilder::CreateAttribute(ScrewItem& screw, const Ref<Node>& links) {
    for (const auto& [kind, text] : screw.Model()->screw_attributes) {
        // Ice and keys take no text, so their entry alone is enough. For the other kinds an empty
        // text means no attribute: such a lock is neither attached nor queued.
        if (text.empty() && kind != ScrewAttribute::Ice && kind != ScrewAttribute::Key) continue;
        switch (kind) {
            case ScrewAttribute::Line:
                CreateLineItem(screw, text, links);
                break;
            case ScrewAttribute::Ice:
                Attach<IceAttribute>("IceAttribute", screw);
                break;
            case ScrewAttribute::Bomb:
                CreateBomb(screw, text);
                break;
            case ScrewAttribute::Shutter:
                Attach<ShutterAttribute>("ShutterAttribute", screw)->SetInitState(text);
                break;
            case ScrewAttribute::Chain:
                CreateChainItem(screw, text, links);
                break;
            case ScrewAttribute::Lock:
                CreateLock(screw, text);
                break;
            case ScrewAttribute::Key:
                CreateKey(screw);
                break;
            case ScrewAttribute::None:
                break;
        }
    }
}

std::vector<Ref<LockAttribute>> AttributeBuilder::LockQueue() const {
    std::vector<Ref<LockAttribute>> queue = _locks;
    // Sorts a copy, so `_locks` keeps the order of creation, and the stable sort keeps that order
    // among locks that compare equal. The locks must still exist, because reaching through an
    // empty `Ref` throws.
    std::ranges::stable_sort(queue, [](const auto& a, const auto& b) { return a->CompareTo(b.Get()) < 0; });
    return queue;
}

// One entry equips both screws: each gets its own attribute, and the two share one rope.
void AttributeBuilder::CreateLineItem(ScrewItem& screw, const std::string& text, const Ref<Node>& links) const {
    const Ref<ScrewItem> partner = FindOtherEnd("Line", screw, text);
    if (!partner) return;
    const auto rope = Link<LineItem>("LineItem", screw, partner, links);
    // Both ends have to exist before either is connected, since each is handed the other. The last
    // argument is true for the screw that carries the entry.
    const auto start = Attach<LineAttribute>("Attribute", screw), end = Attach<LineAttribute>("Attribute", *partner);
    start->SetConnectedScrewItem(partner, end, rope, true);
    end->SetConnectedScrewItem(&screw, start, rope, false);
}

void AttributeBuilder::CreateChainItem(ScrewItem& screw, const std::string& text, const Ref<Node>& links) const {
    const auto chains = Attach<ChainAttribute>("ChainAttribute", screw);
    for (const std::string& idText : Split(text, ',')) {
        // Passes over pieces that are not numbers, such as the empty one after a trailing comma.
        // Blanks do no harm: "4, 7" names 4 and 7.
        if (!ParseInt(idText)) continue;
        const Ref<ScrewItem> other = FindOtherEnd("Chain", screw, idText);
        if (!other) return;
        // Asked before `Link`, so that a refused chain leaves no item behind under `links`.
        if (chains->CanChainTo(other->Model()->id)) {
            chains->AddLintItem(other->Model()->id, Link<ChainItem>("ChainItem", screw, other, links));
        } else {
            Log::Error("Chain Attribute on ScrewId:{} CANNOT Take Another Chain to ScrewId:{}!", screw.Model()->id,
                       idText);
        }
    }
}

void AttributeBuilder::CreateLock(ScrewItem& screw, const std::string& text) {
    const auto lock = Attach<LockAttribute>("LockAttribute", screw);
    // Missing, unreadable and negative orders all become 0: "3" gives 3, "-2" gives 0. A lock with
    // 0 is reported but still attached and queued.
    lock->unlockOrder = std::max(ParseInt(text).value_or(0), 0);
    if (lock->unlockOrder == 0) Log::Error("存在未设置解锁顺序的螺丝! id={}", screw.Model()->id);
    _locks.push_back(lock);
}

Ref<ScrewItem> AttributeBuilder::FindOtherEnd(const char* kind, const ScrewItem& screw,
                                              const std::string& idText) const {
    const std::optional<int> id = ParseInt(idText);
    const Ref<ScrewItem> other = id ? _screws.ValueOr(*id) : nullptr;
    if (!other) Log::Error("{} Attribute on ScrewId:{} CANNOT Find End ScrewId:{}!", kind, screw.Model()->id, idText);
    // A missing partner also leaves here, as null and already logged, because null differs from
    // the screw's address. Past this line the lookup has succeeded, so `id` holds a value.
    if (other.Get() != &screw) return other;
    Log::Error("{} Attribute on ScrewId:{} CANNOT Link to Itself!", kind, *id);
    return nullptr;
}

}  // namespace nuvora
