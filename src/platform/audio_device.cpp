/*
 * Plays decoded clips through SDL_mixer, whose functions are looked up at run time instead of
 * linked. Open loads the table, starts SDL audio and only then sets the shared mixer pointer,
 * which the other calls test first; while it is null they do nothing. Decode needs the device open
 * and yields the samples that Play takes.
 */
#include "platform/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/log.h"
#include "platform/shared_library.h"

namespace nuvora {
namespace {

constexpr int kSampleRate = 44100;
/// About 12 ms: short enough for a click to sound as the finger lands.
constexpr int kBufferFrames = 512;

/// The mixer brings in the decoders of every format that it knows and their own libraries, so the process starts
/// without them and looks up what it calls.
struct Mixer {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) load = nullptr;
    decltype(&Mix_FreeChunk) free = nullptr;
    decltype(&Mix_PlayChannel) play = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_HaltChannel) halt = nullptr;
    /// Empty once every function is there.
    std::string error;
};

Mixer LoadMixer() {
    SharedLibrary library("libSDL2_mixer-2.0.so.0");
    Mixer mixer;
    library.Find(mixer.openAudio, "Mix_OpenAudio");
    library.Find(mixer.closeAudio, "Mix_CloseAudio");
    library.Find(mixer.allocateChannels, "Mix_AllocateChannels");
    library.Find(mixer.load, "Mix_LoadWAV_RW");
    library.Find(mixer.free, "Mix_FreeChunk");
    library.Find(mixer.play, "Mix_PlayChannel");
    library.Find(mixer.volume, "Mix_Volume");
    library.Find(mixer.pause, "Mix_Pause");
    library.Find(mixer.resume, "Mix_Resume");
    library.Find(mixer.halt, "Mix_HaltChannel");
    // Read after the last lookup, so that OpenDevice can turn down a table with a function
    // missing.
    mixer.error = library.Error();
    return mixer;
}

LibraryTable<Mixer> mixerLibrary(LoadMixer);
/// Set only while the device is open, and then complete.
const Mixer* mixer = nullptr;

bool OpenDevice(const Mixer& loaded) {
    if (!loaded.error.empty()) {
        Log::Info("Playing without sound: {}", loaded.error);
        return false;
    }
    // The audio subsystem comes up first, and the device is not tried if that fails. SDL_mixer
    // reports through SDL's own error text, so one message serves both.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || loaded.openAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return false;
    }
    // SDL_mixer starts with 8 channels; without this the higher numbers could not play.
    loaded.allocateChannels(AudioDevice::kChannels);
    return true;
}

}  // namespace

struct AudioDevice::Samples {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
};

bool AudioDevice::Open() {
    if (mixer) return true;
    const Mixer& loaded = mixerLibrary.Get();
    if (OpenDevice(loaded)) mixer = &loaded;
    return mixer != nullptr;
}

void AudioDevice::Close() {
    if (!mixer) return;
    // The pointer is cleared before the device closes, and the call goes through the old value.
    std::exchange(mixer, nullptr)->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioDevice::Samples> AudioDevice::Decode(std::string_view file) {
    if (!mixer) return nullptr;
    // SDL_TRUE has the mixer free the stream wrapper, even when decoding fails. The file's bytes
    // are needed only during this call.
    Mix_Chunk* chunk = mixer->load(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
    // The chunk carries its own deleter, so releasing it does not go through the mixer pointer,
    // which Close clears.
    return chunk ? std::make_shared<Samples>(Samples{{chunk, mixer->free}}) : nullptr;
}

void AudioDevice::Play(int channel, const Samples& samples, float volume, bool loop) {
    if (!mixer) return;
    // Set before the start, so that the clip does not begin at the channel's previous volume.
    SetVolume(channel, volume);
    mixer->play(channel, samples.chunk.get(), loop ? -1 : 0);
}

void AudioDevice::SetVolume(int channel, float volume) {
    // 0.5 becomes 64 of 128. The clamp also matters below zero, where Mix_Volume would only report
    // the volume and not set it.
    if (mixer) mixer->volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void AudioDevice::SetPaused(int channel, bool paused) {
    if (mixer) paused ? mixer->pause(channel) : mixer->resume(channel);
}

void AudioDevice::Stop(int channel) {
    if (mixer) mixer->halt(channel);
}

}  // namespace nuvora
