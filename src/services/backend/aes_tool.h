#pragma once

#include <string>
#include <string_view>

namespace nuvora {

/// The game backend's cipher: AES-ECB under the key's ASCII bytes, with the ciphertext in Base64.
/// An error is logged and gives an empty text.
class AESTool final {
public:
    static std::string EncryptString(std::string_view content, std::string_view key);
    static std::string DecryptString(std::string_view content, std::string_view key);
};

}  // namespace nuvora
