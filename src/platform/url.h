#pragma once

#include <string>
#include <string_view>

namespace nuvora {

/// Helpers for putting outside text into web addresses safely.
class Url final {
public:
    /// Percent-encodes text so that it stays one path segment or one query value.
    static std::string Escape(std::string_view text);
    static bool IsHttp(std::string_view url);
};

}  // namespace nuvora
