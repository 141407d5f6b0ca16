/*
 * Looks through a level for something worth asking the designer about and returns it as one
 * question. LayerCheck gathers a warning and the running counts of locks and keys from layer to
 * layer; GetLevelCheckWarning then weighs them against each other and against the boxes. Nothing
 * in the level is changed.
 */
#include "devtools/editor/level_warning.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/strings.h"
#include "devtools/editor/level_data_controller.h"

namespace nuvora::NuvoraEditor {
namespace {

// Line and Bomb need a number from 0 up, Shutter exactly 0 or 1. A Lock may have a parameter that
// is no number, but a number must be at least 1, so "0" fails.
bool HasValidParameter(const ScrewAttributeModel& attribute) {
    const std::optional<int> number = ParseInt(attribute.attribute_params);
    switch (attribute.screw_attribute) {
        case ScrewAttribute::Line:
        case ScrewAttribute::Bomb:
            return number && *number >= 0;
        case ScrewAttribute::Shutter:
            return number == 0 || number == 1;
        case ScrewAttribute::Lock:
            return !number || *number >= 1;
        default:
            return true;
    }
}

/// Goes through the layers; a later finding replaces an earlier one.
struct LayerCheck {
    std::string warning;
    // Summed over layers, so a lock in one layer can be matched by a key in another.
    int locks = 0;
    int keys = 0;

    void Examine(const LayerModel& layer) {
        if (layer.jam_list.empty()) {
            warning = fmt::format("Layer(Id:{})中Jam为空，确定继续吗？", layer.layer_id);
        } else if (layer.screw_list.empty()) {
            warning = fmt::format("Layer(Id:{})中Screw为空，确定继续吗？", layer.layer_id);
        } else {
            ExamineLinks(layer);
        }
    }

    void ExamineLinks(const LayerModel& layer) {
        std::vector<int> known;
        // Only planks of this layer count, so a link to a plank in another layer is reported as
        // missing.
        for (const JamPtr& jam : layer.jam_list) known.push_back(jam->id);
        std::vector<int> unlinked = known;
        for (const ScrewPtr& screw : layer.screw_list) {
            const int link = screw->connect_jam_id;
            // A negative link means that the screw pins nothing, which is allowed.
            if (link >= 0 && std::ranges::count(known, link) == 0) {
                warning = fmt::format("Layer(Id:{})中Screw(Id:{})的关联Jam(Id:{})不存在，确定继续吗？", layer.layer_id,
                                      screw->id, link);
                return;
            }
            // Does nothing for an id already removed, so several screws may pin one plank. With
            // planks 1 and 2 and screws linked to 1, 1 and -1, plank 2 is left over.
            std::erase(unlinked, link);
            ExamineAttributes(*screw);
        }
        // A warning at this point comes from an attribute, and it outranks planks without screws.
        if (!warning.empty() || unlinked.empty()) return;
        warning = fmt::format("Layer(Id:{})中Jam Id为({})的板子没有被任何Screw关联，确定继续吗？", layer.layer_id,
                              fmt::join(unlinked, ","));
    }

    void ExamineAttributes(const ScrewModel& screw) {
        for (const ScrewAttributeModel& attribute : screw.screw_attributes) {
            // Counted before the parameter is tested, so a lock with a bad parameter still needs
            // its key.
            locks += attribute.screw_attribute == ScrewAttribute::Lock;
            keys += attribute.screw_attribute == ScrewAttribute::Key;
            if (HasValidParameter(attribute)) continue;
            warning = fmt::format("Screw(Id:{})的{}机制参数不合法！", screw.id, EnumName(attribute.screw_attribute));
        }
    }
};

}  // namespace

std::string GetLevelCheckWarning(const LevelDataController& model) {
    const LevelModel& level = *model.CurrentLevel();
    // An empty name is reported before any layer is looked at.
    if (level.level_name.empty()) return "Level Name为空，确定继续吗？";
    LayerCheck check;
    for (const LayerModel& layer : level.layer_list) {
        if (check.warning.empty()) check.Examine(layer);
    }
    if (check.locks != check.keys)
        return fmt::format("Lock的数量({0})和Key({1})的数量不一致，确定继续吗？", check.locks, check.keys);
    if (!model.IsScrewMatched()) return "Box需要的Screw和Layer中存在的Screw数量不匹配，确定继续吗？";
    return check.warning;
}

}  // namespace nuvora::NuvoraEditor
