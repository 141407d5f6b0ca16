#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nuvora {

/// Whole-file reading and writing. For the rest (moving, listing, sizes) use `std::filesystem`.
class Files final {
public:
    /// Nothing when the file is missing or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    /// Replaces the file in one step, so that a failure leaves the old one whole. Creates the
    /// folder if need be. Throws `std::runtime_error`.
    static void Write(const std::filesystem::path& path, std::string_view bytes);
    /// Creates the file and its folder if need be. Throws `std::runtime_error`.
    static void Append(const std::filesystem::path& path, std::string_view bytes);

    static bool Exists(const std::filesystem::path& path);
    /// Deletes the file if it can.
    static void Delete(const std::filesystem::path& path);
    /// Whether a text from outside names one file in a folder and cannot lead out of it.
    static bool IsPlainName(std::string_view name);
};

}  // namespace nuvora
