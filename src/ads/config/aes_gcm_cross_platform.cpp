/*
 * Checks the sizes of key and message, then leaves decryption and authentication to the platform
 * layer.
 */
#include "ads/config/aes_gcm_cross_platform.h"

#include "ads/pool/argument_error.h"
#include "platform/crypto.h"

namespace nuvora::Plexora::Adaptive {

std::string AesGcmCrossPlatform::Decrypt(std::string_view combined, std::string_view key) {
    if (key.size() != KeyLength) throw ArgumentError("AES-256 key must be 32 bytes.", "key");
    // The least is 12 + 16 = 28 bytes; exactly 28 means an empty ciphertext.
    if (combined.size() < IvLength + TagLength) throw ArgumentError("Encrypted data too short.", "combined");
    return Crypto::AesGcmDecrypt(combined, key);
}

}  // namespace nuvora::Plexora::Adaptive
