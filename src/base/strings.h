/// Small operations on UTF-8 text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvora {

std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
/// Keeps empty pieces: "" gives one piece, "a," gives two.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// The whole text, blanks around it aside, must be the number. NaN and infinity don't parse.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace nuvora
