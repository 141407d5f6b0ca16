/// CRC-32 checksums, as in zip and PNG, of bytes and streams. Bad arguments throw `std::invalid_argument`.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace nuvora {

class Verifier final {
public:
    class Crc32 final {
    public:
        static constexpr uint32_t DefaultPolynomial = 0xEDB88320;
        static constexpr uint32_t DefaultSeed = 0xFFFFFFFF;

        explicit Crc32(uint32_t polynomial = DefaultPolynomial, uint32_t seed = DefaultSeed);

        void Initialize() { m_Hash = m_Seed; }
        void HashCore(std::string_view bytes);
        uint32_t HashFinal() const { return ~m_Hash; }

    private:
        uint32_t m_Seed;
        uint32_t m_Hash;
        std::array<uint32_t, 256> m_Table;
    };

    static int32_t GetCrc32(std::string_view bytes);
    static int32_t GetCrc32(std::string_view bytes, int offset, int length);
    /// From the stream's position to its end.
    static int32_t GetCrc32(std::istream& stream);
    /// The same after the first `length` bytes (all, if it is negative) are combined with the repeating code.
    static int32_t GetCrc32(std::istream& stream, std::string_view code, int64_t length);
    /// Eight lower-case hexadecimal digits.
    static std::string GetCrcX8Text(std::istream& stream);

    /// The most significant byte first.
    static std::array<uint8_t, 4> GetCrc32Bytes(int32_t crc32);
    static void GetCrc32Bytes(int32_t crc32, std::span<uint8_t> bytes, int offset = 0);
};

}  // namespace nuvora
