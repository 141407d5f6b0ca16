/// Grows a symmetric board downwards, a layer at a time.
///
/// A board keeps to one symmetry, one kit of related planks and one palette. For each layer many motifs are proposed,
/// all with that symmetry and with their own axes lined up with the board's; the best one fills its layer well and
/// shows from under the layers above, without standing apart from them.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "levels/draft.h"
#include "platform/random.h"

namespace nuvora::levels {

struct Emblem;
class PlankLibrary;

/// A `Lining` hides behind a picture, and deepens the level without blurring its outline.
enum class Symmetry { Threefold, Fourfold, Fivefold, Sixfold, Eightfold, Square, Quartered, Crest, Tiled, Lining };

class Ornament final {
public:
    /// `style` picks the kit and the palette; neighbouring numbers share neither.
    Ornament(const PlankLibrary& library, Symmetry symmetry, int style, RandomGenerator& random);

    /// Starts an empty draft with the figure on a plain medallion, and its companions in the corners.
    void Crown(Draft& draft, const Emblem& emblem);
    void AddLayer(Draft& draft);

private:
    DraftLayer NextLayer(const Draft& draft, float reach);
    std::optional<Motif> BestMotif(const Draft& draft, const DraftLayer& layer, float reach);
    float Merit(const Motif& motif, const Draft& draft, const DraftLayer& layer) const;
    Tint NextTint(const Draft& draft);

    std::optional<Motif> Propose(const DraftLayer& layer, float reach);
    std::optional<Motif> Centrepiece(float reach);
    std::optional<Motif> Rosette(const DraftLayer& layer, float reach);
    std::optional<Motif> Reflections(const DraftLayer& layer, float reach);
    std::optional<Motif> Tiles(float reach);
    Motif Lining(float reach);
    bool IsLining() const { return _symmetry == Symmetry::Lining; }
    bool Fits(const Motif& motif, float reach) const;

    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices[_random.Next(static_cast<int>(choices.size()))];
    }

    Symmetry _symmetry;
    RandomGenerator& _random;
    std::vector<const Plank*> _kit;
    std::vector<const Plank*> _centrepieces;
    std::vector<const Plank*> _medallions;
    std::vector<Tint> _palette;
    std::set<const Plank*> _used;
};

}  // namespace nuvora::levels
