#pragma once

#include <string>

#include "base/json.h"

namespace nuvora {

/// Lets the server's configuration differ by campaign and region. In any object,
///
///     "AF__campaign[summer,xmas]": {"use_v3": true},
///     "Re__region[us,ca]": {"back_home_level": 3}
///
/// replace members of that object for players whose campaign or region contains one of the entries.
struct AudienceOverrides {
    static constexpr const char* AfDataHeadString = "AF__";
    static constexpr const char* RegionHeadString = "Re__";

    std::string campaign;
    std::string region;
    /// The list of the last matching override named "campaign".
    std::string campaignConfig;

    /// Applies and removes the override keys of the object and of the objects in it. Throws for a
    /// malformed one.
    void JsonEnumerator(Json& object);
};

}  // namespace nuvora
