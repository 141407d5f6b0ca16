#include "platform/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/log.h"

namespace nuvora {
namespace {

constexpr int kSampleRate = 44100;
/// About 12 ms: short enough for a click to sound as the finger lands.
constexpr int kBufferFrames = 512;

bool isOpen = false;

}  // namespace

struct AudioDevice::Samples {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
};

bool AudioDevice::Open() {
    if (isOpen) return true;
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (isOpen) {
        Mix_AllocateChannels(kChannels);
    } else {
        Log::Info("Playing without sound: {}", SDL_GetError());
    }
    return isOpen;
}

void AudioDevice::Close() {
    if (!isOpen) return;
    isOpen = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioDevice::Samples> AudioDevice::Decode(std::string_view file) {
    if (!isOpen) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
    return chunk ? std::make_shared<Samples>(Samples{{chunk, Mix_FreeChunk}}) : nullptr;
}

void AudioDevice::Play(int channel, const Samples& samples, float volume, bool loop) {
    if (!isOpen) return;
    SetVolume(channel, volume);
    Mix_PlayChannel(channel, samples.chunk.get(), loop ? -1 : 0);
}

void AudioDevice::SetVolume(int channel, float volume) {
    if (isOpen) Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void AudioDevice::SetPaused(int channel, bool paused) {
    if (isOpen) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void AudioDevice::Stop(int channel) {
    if (isOpen) Mix_HaltChannel(channel);
}

}  // namespace nuvora
