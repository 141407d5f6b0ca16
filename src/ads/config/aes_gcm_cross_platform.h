/// Opens the encrypted replies of the ad-unit endpoint: AES-256-GCM over IV, ciphertext and tag, in this order.
#pragma once

#include <string>
#include <string_view>

namespace nuvora::Plexora::Adaptive {

class AesGcmCrossPlatform final {
public:
    static constexpr size_t IvLength = 12;
    static constexpr size_t TagLength = 16;
    static constexpr size_t KeyLength = 32;

    /// Throws `ArgumentError` for a wrong size, and `CryptoError` when the data is not authentic.
    static std::string Decrypt(std::string_view combined, std::string_view key);
};

}  // namespace nuvora::Plexora::Adaptive
