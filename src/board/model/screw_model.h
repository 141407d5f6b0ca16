/// One screw of a level file, with its attributes, and the meaning of its type number.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "base/reflect.h"

namespace nuvora {

/// Types below this are plain colours; a larger type is `shape * kScrewColorCount + colour`.
inline constexpr int kScrewColorCount = 9;
/// Nine colours in four shapes.
inline constexpr int kScrewTypeCount = 4 * kScrewColorCount;
/// The type of a leaderboard token. It is only ever set at run time and fits no box.
inline constexpr int kLeaderboardTokenScrewId = 101;
/// Holes in a box.
inline constexpr int kScrewsPerStage = 3;

enum class ScrewAttribute { None, Line, Ice, Bomb, Shutter, Chain, Lock, Key };
NV_ENUM(ScrewAttribute, None, Line, Ice, Bomb, Shutter, Chain, Lock, Key)

struct ScrewAttributeModel {
    ScrewAttribute screw_attribute = ScrewAttribute::None;
    std::string attribute_params;

    NV_RECORD(ScrewAttributeModel, screw_attribute, attribute_params)
};

struct ScrewModel {
    int id = 0;        ///< Unique in the level.
    int screw_id = 0;  ///< The type: colour and shape.
    std::vector<ScrewAttributeModel> screw_attributes;
    Vec2 position{};
    int connect_jam_id = 0;  ///< Negative for a screw that pins nothing.

    bool IsLeaderboardToken() const { return screw_id == kLeaderboardTokenScrewId; }

    NV_RECORD(ScrewModel, id, screw_id, screw_attributes, position, connect_jam_id)
};

/// A screw is shared by the level, its view, and the box or holder slot it ends up in.
using ScrewPtr = std::shared_ptr<ScrewModel>;

}  // namespace nuvora
