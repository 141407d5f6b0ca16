/// Chooses the next screw as a thoughtful player would, from the layers that show in colour, the boxes and the holder.
///
/// For each box it works out which screws must go before the box is full, and how many of them would have to wait in
/// the holder; it then works towards the cheapest box. It knows nothing of the boxes or the layers to come.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "base/ref.h"

namespace nuvora {

class ScrewItem;

class MovePlanner final {
public:
    /// Looks at the running level. A planner is good for one move.
    MovePlanner();

    /// A bomb that is about to go off, else the most useful screw that goes straight to a box, if there is one.
    Ref<ScrewItem> Obvious() const;
    /// A screw for the holder.
    Ref<ScrewItem> Digging() const;

private:
    using Ids = std::set<int>;

    void AddTies(const ScrewItem& screw);
    /// Adds the screw and all that must go before it or with it.
    void Gather(int id, Ids& screws) const;
    float Cost(const Ids& screws) const;
    Ids PlanFor(int type, int holes) const;
    float Usefulness(const Ref<ScrewItem>& screw) const;
    Ref<ScrewItem> MostUseful(const std::vector<Ref<ScrewItem>>& screws) const;

    std::vector<Ref<ScrewItem>> _free;
    std::map<int, Ref<ScrewItem>> _seen;
    std::map<int, Ids> _blockers;
};

}  // namespace nuvora
