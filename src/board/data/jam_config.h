/// The order in which the level editor's picker offers the jam shapes.
#pragma once

#include <string>
#include <vector>

#include "base/reflect.h"

namespace nuvora {

struct JamSort {
    int sortID = 0;
    int jamID = 0;

    bool operator<(const JamSort& other) const { return sortID < other.sortID; }

    NV_RECORD(JamSort, sortID, jamID)
};

struct JamConfig {
    std::string CrcX8Text;
    std::vector<JamSort> sortList;

    NV_RECORD(JamConfig, CrcX8Text, sortList)
};

}  // namespace nuvora
