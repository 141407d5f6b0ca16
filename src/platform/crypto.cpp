/*
 * Wraps OpenSSL's ciphers, digests and text encodings as functions from bytes to bytes. A cipher
 * call builds an `Aes` for one run, sends the data through `Run` and, for GCM, exchanges the tag
 * after encrypting but before decrypting. `Require` turns a failed check into a `CryptoError`.
 * Calls share no state of their own.
 */
#include "platform/crypto.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cctype>
#include <memory>

namespace nuvora {
namespace {

// An empty view may hold a null pointer, which some OpenSSL calls take as "not given", so it is
// replaced by a pointer to an empty text.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void Require(bool condition, const char* message) {
    if (!condition) throw CryptoError(message);
}

/// One run of AES in one direction.
class Aes final {
public:
    enum Direction { Decrypt = 0, Encrypt = 1 };

    Aes(std::string_view mode, Direction direction, std::string_view key, std::string_view iv = {}) {
        // The key's size picks the cipher: 16 bytes give "aes-128-ecb", while 15 give
        // "aes-120-ecb", which does not exist and so throws.
        const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-{}", key.size() * 8, mode).c_str());
        Require(cipher != nullptr, "The key is not of a valid size for AES.");
        // OpenSSL is not told the IV's length and reads 12 bytes for GCM, so callers must pass
        // exactly that many. ECB reads none.
        Require(EVP_CipherInit_ex(_context.get(), cipher, nullptr, In(key), In(iv), direction) == 1,
                "AES is not available.");
    }

    std::string Run(std::string_view input, const char* failure) {
        // Padding can make the output longer than the input: 16 bytes in ECB become 32.
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0;
        int tail = 0;
        // The final step writes behind the body and is also where bad padding or a wrong GCM tag
        // shows, so no output is returned before it succeeds.
        Require(EVP_CipherUpdate(_context.get(), Out(output), &body, In(input), Length(input)) == 1 &&
                    EVP_CipherFinal_ex(_context.get(), Out(output) + body, &tail) == 1,
                failure);
        output.resize(body + tail);
        return output;
    }

    // The tag must already have its full size, as its length tells OpenSSL how many bytes to write
    // or read.
    void ExchangeTag(int control, std::string& tag) {
        Require(EVP_CIPHER_CTX_ctrl(_context.get(), control, Length(tag), tag.data()) == 1, "Invalid GCM tag.");
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

std::string Crypto::AesEcbEncrypt(std::string_view plain, std::string_view key) {
    return Aes("ecb", Aes::Encrypt, key).Run(plain, "Encryption failed.");
}

std::string Crypto::AesEcbDecrypt(std::string_view cipher, std::string_view key) {
    return Aes("ecb", Aes::Decrypt, key).Run(cipher, "The padding is invalid.");
}

std::string Crypto::AesGcmEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    Require(iv.size() == kGcmIvLength, "The IV must be 12 bytes.");
    Aes aes("gcm", Aes::Encrypt, key, iv);
    const std::string cipher = aes.Run(plain, "Encryption failed.");
    std::string tag(kGcmTagLength, '\0');
    // The tag exists only once `Run` has finished the encryption.
    aes.ExchangeTag(EVP_CTRL_GCM_GET_TAG, tag);
    return std::string(iv) + cipher + tag;
}

std::string Crypto::AesGcmDecrypt(std::string_view combined, std::string_view key) {
    // 28 bytes is an empty plain text: IV and tag alone. Anything shorter would make the
    // subtractions below wrap around.
    Require(combined.size() >= kGcmIvLength + kGcmTagLength, "Encrypted data too short.");
    const size_t tagStart = combined.size() - kGcmTagLength;
    Aes aes("gcm", Aes::Decrypt, key, combined.substr(0, kGcmIvLength));
    std::string tag(combined.substr(tagStart));
    // The tag must be set before `Run`, whose final step compares it. Of 33 bytes, 12 are IV, the
    // next 5 ciphertext and the last 16 tag.
    aes.ExchangeTag(EVP_CTRL_GCM_SET_TAG, tag);
    return aes.Run(combined.substr(kGcmIvLength, tagStart - kGcmIvLength),
                   "GCM authentication tag mismatch. Data may be tampered with.");
}

std::string Crypto::Md5Hex(std::string_view bytes) {
    std::string digest(16, '\0');
    Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr) == 1, "MD5 failed.");
    return ToHex(digest);
}

std::string Crypto::HmacSha256Hex(std::string_view key, std::string_view message) {
    std::string digest(32, '\0');
    Require(HMAC(EVP_sha256(), In(key), Length(key), In(message), message.size(), Out(digest), nullptr) != nullptr,
            "HMAC failed.");
    return ToHex(digest);
}

std::string Crypto::ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string Crypto::ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, and OpenSSL adds a zero byte. For 4 bytes
    // that is 9, cut to 8 by the resize.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::string Crypto::FromBase64(std::string_view text) {
    constexpr const char* kInvalid = "The input is not a valid Base64 text.";
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    // Counts from the first "=" to the end, or 0 without one. "QQ==" gives 2; "Q=Q=" gives 3 and
    // is refused below.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    Require(digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.back() == '='), kInvalid);

    std::string bytes(digits.size() / 4 * 3, '\0');
    // OpenSSL decodes padding as zero bytes, so "QQ==" yields 3 bytes, of which the resize keeps
    // 1.
    Require(EVP_DecodeBlock(Out(bytes), In(digits), Length(digits)) == Length(bytes), kInvalid);
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Crypto::SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Throwing here keeps the zero-filled string from passing as random.
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "The system has no randomness to give.");
    return bytes;
}

bool Crypto::SecureEquals(std::string_view a, std::string_view b) {
    // Only the content is compared in constant time; a difference in length returns at once.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

}  // namespace nuvora
