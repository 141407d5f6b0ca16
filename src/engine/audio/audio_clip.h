/// A sound from a bundle. Its bytes are an Ogg Vorbis or a WAV file.
#pragma once

#include "engine/assets/asset.h"
#include "platform/audio_device.h"

namespace nuvora {

class AudioClip final {
public:
    static constexpr std::string_view kFolder = "Audio", kExtension = ".ogg";

    static Asset<AudioClip> Load(const AssetSource& source);

    /// Throws when the bytes are neither.
    AudioClip(std::string name, std::string_view file);

    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const { return _length; }
    /// Null without a sound card.
    const AudioDevice::Samples* Samples() const { return _samples.get(); }

private:
    std::string _name;
    float _length;
    std::shared_ptr<AudioDevice::Samples> _samples;
};

}  // namespace nuvora
