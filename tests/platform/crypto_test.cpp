/*
 * Checks hashes and ciphers against known results, and that decoding refuses damaged input by
 * throwing CryptoError instead of returning wrong bytes.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

namespace nuvora {
namespace {

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    // RFC 4231, case 2.
    EXPECT_EQ(Crypto::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Case 14 of the GCM paper: all zeros.
    const std::string iv(12, '\0');
    // The result is one string: the 12 bytes of the IV, the ciphertext, then the 16 bytes of the
    // tag.
    EXPECT_EQ(Crypto::ToHex(Crypto::AesGcmEncrypt(std::string(16, '\0'), std::string(32, '\0'), iv)),
              Crypto::ToHex(iv) + "cea7403d4d606b6e074ec5d3baf39d18" + "d0d1c8a799996bf0265b98b5d48ab919");
}

TEST(Crypto, GcmNoticesAnyFlippedBit) {
    const std::string key(32, 'k');
    const std::string sealed = Crypto::AesGcmEncrypt("floors", key, std::string(12, 'i'));
    EXPECT_EQ(Crypto::AesGcmDecrypt(sealed, key), "floors");
    // The 34 bytes are 12 of IV, 6 of text and 16 of tag, so the loop damages each part in turn.
    for (size_t i = 0; i < sealed.size(); ++i) {
        std::string tampered = sealed;
        tampered[i] ^= 1;
        EXPECT_THROW(Crypto::AesGcmDecrypt(tampered, key), CryptoError) << i;
    }
    // One byte less than the 28 that IV and tag need, even for an empty text.
    EXPECT_THROW(Crypto::AesGcmDecrypt(sealed.substr(0, 27), key), CryptoError);
}

TEST(Crypto, EcbRefusesWrongKeysAndLengths) {
    const std::string key(16, 'k');
    const std::string sealed = Crypto::AesEcbEncrypt("sixteen letters!", key);
    EXPECT_EQ(Crypto::AesEcbDecrypt(sealed, key), "sixteen letters!");
    // Dropping a byte leaves a length that is no multiple of the 16-byte block.
    EXPECT_THROW(Crypto::AesEcbDecrypt(sealed.substr(1), key), CryptoError);
    EXPECT_THROW(Crypto::AesEcbEncrypt("text", "short"), CryptoError);
}

TEST(Crypto, Base64KeepsBytesAndRefusesMalformedText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xff\0", 3), "AP8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Crypto::ToBase64(bytes), text);
        EXPECT_EQ(Crypto::FromBase64(text), bytes);
    }
    // Missing padding, too much of it, a letter after it, text after the end, and a foreign
    // character.
    for (const char* bad : {"Zg", "Z===", "Zg=v", "Zg==Zg==", "Zm9*"}) {
        EXPECT_THROW(Crypto::FromBase64(bad), CryptoError) << bad;
    }
}

}  // namespace
}  // namespace nuvora
