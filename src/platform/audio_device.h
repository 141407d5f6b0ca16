/// The sound card: a fixed number of channels, each playing one clip. Until it is open, and on a machine without
/// one, nothing plays and every call is harmless.
#pragma once

#include <memory>
#include <string_view>

namespace nuvora {

class AudioDevice final {
public:
    static constexpr int kChannels = 32;

    /// A clip in the card's own format. It must outlive its playing.
    struct Samples;

    /// False when there is no sound card, or no sound library.
    static bool Open();
    static void Close();

    /// Null while the device is closed, and for bytes that are neither an Ogg Vorbis nor a WAV file.
    static std::shared_ptr<Samples> Decode(std::string_view file);

    static void Play(int channel, const Samples& samples, float volume, bool loop);
    static void SetVolume(int channel, float volume);
    static void SetPaused(int channel, bool paused);
    static void Stop(int channel);
};

}  // namespace nuvora
