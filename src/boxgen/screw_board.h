/// The board as the box generator sees it: which screws are left and what lies over them. The game answers from the
/// live board; tools and tests answer from plain data.
#pragma once

#include <vector>

namespace nuvora {

struct BoardScrew {
    int id = 0;
    int type = 0;
    bool visible = true;  ///< Shown in colour.

    bool operator==(const BoardScrew&) const = default;
};

/// Something that lies over a screw.
struct ScrewCover {
    enum class Kind { Screw, Jam };
    Kind kind = Kind::Jam;
    int id = 0;

    bool operator==(const ScrewCover&) const = default;
};

class IScrewBoard {
public:
    virtual ~IScrewBoard() = default;

    /// The screws still on the board, in the order it created them.
    virtual std::vector<BoardScrew> Screws() const = 0;
    /// `Screws` into `screws`, which a board may fill in the storage that it has from the last call.
    virtual void ScrewsInto(std::vector<BoardScrew>& screws) const { screws = Screws(); }
    virtual std::vector<ScrewCover> CoversOf(int screwId) const = 0;
    /// `CoversOf` of each of the screws, a list each in `covers`, which a board may answer more cheaply all at once.
    /// The lists keep their storage from one call to the next.
    virtual void CoversOfAll(const std::vector<int>& screwIds, std::vector<std::vector<ScrewCover>>& covers) const {
        covers.resize(screwIds.size());
        for (size_t i = 0; i < screwIds.size(); ++i) covers[i] = CoversOf(screwIds[i]);
    }
    /// The ids of the screws that still hold a jam; none once it is falling.
    virtual std::vector<int> ScrewsPinnedTo(int jamId) const = 0;
    /// `ScrewsPinnedTo` of each of the jams, a list each in `pinned`, which a board may answer more cheaply all at
    /// once. The lists keep their storage from one call to the next.
    virtual void ScrewsPinnedToAll(const std::vector<int>& jamIds, std::vector<std::vector<int>>& pinned) const {
        pinned.resize(jamIds.size());
        for (size_t i = 0; i < jamIds.size(); ++i) pinned[i] = ScrewsPinnedTo(jamIds[i]);
    }
};

}  // namespace nuvora
