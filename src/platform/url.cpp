#include "platform/url.h"

#include <fmt/core.h>

#include <cctype>

namespace nuvora {

std::string Url::Escape(std::string_view text) {
    // Left as they are, "." and ".." would move the path instead of extending it.
    const std::string_view unreserved = text == "." || text == ".." ? "" : "-._~";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool keep = (byte < 0x80 && std::isalnum(byte)) || unreserved.find(c) != std::string_view::npos;
        escaped += keep ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

bool Url::IsHttp(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace nuvora
