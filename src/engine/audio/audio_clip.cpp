#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <stdexcept>

namespace nuvora {
namespace {

constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kByteRateOffset = 8;
constexpr std::string_view kOggPage{"OggS\0", 5};
constexpr size_t kOggPositionOffset = 6;
constexpr size_t kOggSampleRateOffset = 40;

/// Little-endian; bytes beyond the end read as zero.
uint32_t NumberAt(std::string_view bytes, size_t at) {
    uint32_t number = 0;
    for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i) number |= uint32_t{uint8_t(bytes[at + i])} << (8 * i);
    return number;
}

/// Empty when the file has no such chunk.
std::string_view Chunk(std::string_view wav, std::string_view name) {
    for (size_t at = kFileHeaderSize; at + kChunkHeaderSize <= wav.size();) {
        const size_t size = NumberAt(wav, at + name.size());
        if (wav.substr(at).starts_with(name)) return wav.substr(at + kChunkHeaderSize, size);
        at += kChunkHeaderSize + size + size % 2;
    }
    return {};
}

/// The first page holds the sample rate, and the last says how many samples there are up to its end.
float OggLength(std::string_view ogg) {
    const uint32_t sampleRate = NumberAt(ogg, kOggSampleRateOffset);
    if (sampleRate == 0) throw std::runtime_error("not an Ogg Vorbis file");
    return static_cast<float>(NumberAt(ogg, ogg.rfind(kOggPage) + kOggPositionOffset)) / static_cast<float>(sampleRate);
}

float WavLength(std::string_view wav) {
    const uint32_t bytesPerSecond = NumberAt(Chunk(wav, "fmt "), kByteRateOffset);
    if (!wav.starts_with("RIFF") || bytesPerSecond == 0) throw std::runtime_error("not a WAV file");
    return static_cast<float>(Chunk(wav, "data").size()) / static_cast<float>(bytesPerSecond);
}

}  // namespace

Asset<AudioClip> AudioClip::Load(const AssetSource& source) {
    return std::make_shared<AudioClip>(source.Name(), source.Bytes());
}

AudioClip::AudioClip(std::string name, std::string_view file)
    : _name(std::move(name)),
      _length(file.starts_with(kOggPage) ? OggLength(file) : WavLength(file)),
      _samples(AudioDevice::Decode(file)) {}

}  // namespace nuvora
