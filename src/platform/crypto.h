#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace nuvora {

class CryptoError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Ciphers, digests and their text forms. Bytes travel in strings; bad input throws `CryptoError`.
/// Callable from any thread.
class Crypto final {
public:
    static constexpr size_t kGcmIvLength = 12;
    static constexpr size_t kGcmTagLength = 16;

    /// AES in ECB mode with PKCS7 padding. The key has 16, 24 or 32 bytes.
    static std::string AesEcbEncrypt(std::string_view plain, std::string_view key);
    static std::string AesEcbDecrypt(std::string_view cipher, std::string_view key);

    /// AES-GCM without additional data. The result is IV, ciphertext and tag, in this order.
    static std::string AesGcmEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
    static std::string AesGcmDecrypt(std::string_view combined, std::string_view key);

    /// Digests come as lower-case hexadecimal text.
    static std::string Md5Hex(std::string_view bytes);
    static std::string HmacSha256Hex(std::string_view key, std::string_view message);

    static std::string ToHex(std::string_view bytes);
    static std::string ToBase64(std::string_view bytes);
    /// Ignores white space; insists on correct padding.
    static std::string FromBase64(std::string_view text);

    /// Unpredictable bytes, for IVs and tokens. Game logic uses `Random`.
    static std::string SecureRandomBytes(size_t count);
    /// Compares secrets in constant time.
    static bool SecureEquals(std::string_view a, std::string_view b);
};

}  // namespace nuvora
