/*
 * Computes CRC-32 checksums of byte strings and streams, and turns them into hex text or bytes.
 * All of them run through one table-driven hash, which carries its state from block to block, so
 * long streams need no more than one block of memory. Results are signed but hold the same 32
 * bits, so a set top bit shows as a negative number.
 */
#include "foundation/resources/verifier.h"

#include <fmt/core.h>

#include <algorithm>
#include <istream>
#include <stdexcept>

namespace nuvora {
namespace {

constexpr size_t kCachedBytesLength = 4096;

void CheckRange(size_t size, int64_t offset, int64_t length) {
    // The sum is taken in 64 bits, so two large ints can't overflow it. For size 10, offset 10
    // with length 0 passes, while offset 8 with length 3 throws.
    if (offset < 0 || length < 0 || offset + length > static_cast<int64_t>(size))
        throw std::invalid_argument("Offset or length is invalid.");
}

int32_t StreamCrc(std::istream& stream, std::string_view code, uint64_t codedLength) {
    if (!stream) throw std::invalid_argument("Stream is invalid.");
    Verifier::Crc32 crc;
    std::array<char, kCachedBytesLength> block;
    for (uint64_t coded = 0; stream;) {
        // The last read may fail and still deliver bytes, so the count is hashed before the loop
        // tests the stream: 5000 bytes come as 4096 and 904.
        const auto count = static_cast<size_t>(stream.read(block.data(), block.size()).gcount());
        // `coded` runs on across blocks, so the code doesn't restart at each one. Bytes past
        // `codedLength` are hashed unchanged, and a length of 0 means that an empty code is never
        // indexed.
        for (size_t i = 0; i < count && coded < codedLength; ++i) block[i] ^= code[coded++ % code.size()];
        crc.HashCore({block.data(), count});
    }
    return static_cast<int32_t>(crc.HashFinal());
}

}  // namespace

Verifier::Crc32::Crc32(uint32_t polynomial, uint32_t seed) : m_Seed(seed), m_Hash(seed) {
    for (uint32_t index = 0; index < m_Table.size(); ++index) {
        uint32_t entry = index;
        for (int bit = 0; bit < 8; ++bit) entry = entry & 1 ? entry >> 1 ^ polynomial : entry >> 1;
        m_Table[index] = entry;
    }
}

void Verifier::Crc32::HashCore(std::string_view bytes) {
    // The low byte of the state picks the table entry; the shift binds tighter than the XOR.
    for (const char byte : bytes) m_Hash = m_Table[(m_Hash ^ static_cast<uint8_t>(byte)) & 0xFF] ^ m_Hash >> 8;
}

int32_t Verifier::GetCrc32(std::string_view bytes) {
    Crc32 crc;
    crc.HashCore(bytes);
    return static_cast<int32_t>(crc.HashFinal());
}

int32_t Verifier::GetCrc32(std::string_view bytes, int offset, int length) {
    CheckRange(bytes.size(), offset, length);
    return GetCrc32(bytes.substr(offset, length));
}

int32_t Verifier::GetCrc32(std::istream& stream) { return StreamCrc(stream, {}, 0); }

int32_t Verifier::GetCrc32(std::istream& stream, std::string_view code, int64_t length) {
    if (code.empty()) throw std::invalid_argument("Code length is invalid.");
    // A negative length applies the code to the whole stream.
    return StreamCrc(stream, code, length < 0 ? UINT64_MAX : static_cast<uint64_t>(length));
}

std::string Verifier::GetCrcX8Text(std::istream& stream) {
    // Without the cast a negative checksum would print with a minus sign; -1 gives "ffffffff".
    return fmt::format("{:08x}", static_cast<uint32_t>(GetCrc32(stream)));
}

std::array<uint8_t, 4> Verifier::GetCrc32Bytes(int32_t crc32) {
    const auto byte = [crc32](int shift) { return static_cast<uint8_t>(crc32 >> shift); };
    // Highest byte first: 0x12345678 gives 12, 34, 56, 78 in hex.
    return {byte(24), byte(16), byte(8), byte(0)};
}

void Verifier::GetCrc32Bytes(int32_t crc32, std::span<uint8_t> bytes, int offset) {
    const auto value = GetCrc32Bytes(crc32);
    // Checked before copying, so a span that is too short is left untouched.
    CheckRange(bytes.size(), offset, std::ssize(value));
    std::ranges::copy(value, bytes.begin() + offset);
}

}  // namespace nuvora
