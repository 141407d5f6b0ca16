/// Finds the fonts installed on the host.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace nuvora {

/// The installed font file of that name, such as "DejaVuSans.ttf".
std::optional<std::filesystem::path> FindSystemFont(std::string_view fileName);

}  // namespace nuvora
