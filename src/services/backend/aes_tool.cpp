/*
 * Encrypting runs the cipher and then Base64, and decrypting undoes them in reverse order.
 */
#include "services/backend/aes_tool.h"

#include "platform/crypto.h"
#include "platform/log.h"

namespace nuvora {

std::string AESTool::EncryptString(std::string_view content, std::string_view key) {
    try {
        return Crypto::ToBase64(Crypto::AesEcbEncrypt(content, key));
    } catch (const CryptoError& error) {
        Log::Error("AESTool.EncryptString Error:{}", error.what());
        return {};
    }
}

std::string AESTool::DecryptString(std::string_view content, std::string_view key) {
    try {
        // Empty content skips the cipher and logs nothing. The caller gets the same empty text as
        // after a CryptoError, so it must tell the two apart itself.
        return content.empty() ? "" : Crypto::AesEcbDecrypt(Crypto::FromBase64(content), key);
    } catch (const CryptoError& error) {
        Log::Error("AESTool.DecryptString Error:{}", error.what());
        return {};
    }
}

}  // namespace nuvora
