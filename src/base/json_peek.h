/// Reading one member of a large JSON text without building the rest.
#pragma once

#include <optional>
#include <string_view>

namespace nuvora::json {

/// The switch that an object's member `key` holds, which is cheap when the member comes early. Nothing when the text is
/// no object or breaks off before the member, or the member is not true or false.
std::optional<bool> PeekBool(std::string_view text, std::string_view key);

}  // namespace nuvora::json
