/// One saved record of an activity, under a key that ends in the name of the activity's kind.
#pragma once

#include <string>
#include <string_view>

#include "foundation/core/save_data_helper.h"
#include "liveops/framework/activity_types.h"

namespace nuvora {

inline constexpr std::string_view kActivitySaveFile = "Activity";

inline std::string ActivitySaveKey(std::string_view prefix, TypeOfActivity type) {
    return std::string(prefix).append(EnumName(type));
}

template <class Model>
class SavedActivityRecord final {
public:
    /// Loads it; a missing record is a fresh one. Older versions may have kept it in `formerFile`.
    SavedActivityRecord(std::string_view prefix, TypeOfActivity type, std::string_view file = kActivitySaveFile,
                        std::string_view formerFile = {})
        : _key(ActivitySaveKey(prefix, type)), _file(file) {
        const bool isFormer = !formerFile.empty() && !SaveDataHelper::KeyExists(_key, file);
        model = SaveDataHelper::Load<Model>(_key, {}, isFormer ? formerFile : file);
    }

    /// It reaches storage at the end of the frame.
    void Save() const { SaveDataHelper::Save(_key, model, true, _file); }

    Model* operator->() { return &model; }
    const Model* operator->() const { return &model; }

    Model model;

private:
    std::string _key;
    std::string _file;
};

}  // namespace nuvora
