/// The board as the box generator sees it: which screws are left and what lies over them. The game answers from the
/// live board; tools and tests answer from plain data.
#pragma once

#include <vector>

namespace nuvora {

struct BoardScrew {
    int id = 0;
    int type = 0;
    bool visible = true;  ///< Shown in colour.
};

/// Something that lies over a screw.
struct ScrewCover {
    enum class Kind { Screw, Jam };
    Kind kind = Kind::Jam;
    int id = 0;
};

class IScrewBoard {
public:
    virtual ~IScrewBoard() = default;

    /// The screws still on the board, in the order it created them.
    virtual std::vector<BoardScrew> Screws() const = 0;
    virtual std::vector<ScrewCover> CoversOf(int screwId) const = 0;
    /// `CoversOf` of each of the screws, which a board may answer more cheaply all at once.
    virtual std::vector<std::vector<ScrewCover>> CoversOfAll(const std::vector<int>& screwIds) const {
        std::vector<std::vector<ScrewCover>> covers;
        covers.reserve(screwIds.size());
        for (int id : screwIds) covers.push_back(CoversOf(id));
        return covers;
    }
    /// The ids of the screws that still hold a jam; none once it is falling.
    virtual std::vector<int> ScrewsPinnedTo(int jamId) const = 0;
    /// `ScrewsPinnedTo` of each of the jams, which a board may answer more cheaply all at once.
    virtual std::vector<std::vector<int>> ScrewsPinnedToAll(const std::vector<int>& jamIds) const {
        std::vector<std::vector<int>> pinned;
        pinned.reserve(jamIds.size());
        for (int id : jamIds) pinned.push_back(ScrewsPinnedTo(id));
        return pinned;
    }
};

}  // namespace nuvora
