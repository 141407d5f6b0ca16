/*
 * Keeps one voice for each channel of the card and counts its time down here, so a sound ends by
 * this account and not by asking the card. `Start` fills a voice for all three kinds, `Update`
 * moves its fade and its end, and `Release` silences the channel and frees the voice. Callers hold
 * only ids, which are looked up on each call, so the id of an ended sound finds nothing.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <array>
#include <limits>

namespace nuvora {
namespace {

/// The card runs a little behind the frame, so a one-shot keeps its channel this much longer than its length.
constexpr float kTail = 0.1f;

enum class Kind { Interface, Sound, Music };

struct Voice {
    Asset<AudioClip> clip;
    Kind kind = Kind::Sound;
    float target = 1;
    bool loop = false;
    float fadeIn = 0;
    float fadeOut = 0;

    int id = Audio::kNone;
    float volume = 0;
    float fadeLeft = 0;
    float timeLeft = 0;
    bool paused = false;
    bool stopping = false;
};

/// One for each of the card's channels; a voice without a clip is free.
std::array<Voice, AudioDevice::kChannels> voices;
int nextId = 0;
bool isSuspended = false;

int ChannelOf(const Voice& voice) { return static_cast<int>(&voice - voices.data()); }

// Free voices all carry `kNone`, so a search for it hits one; the check of the clip turns that
// into null.
Voice* Find(int id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found != voices.end() && found->clip ? &*found : nullptr;
}

void Release(Voice& voice) {
    AudioDevice::Stop(ChannelOf(voice));
    voice = {};
}

void Fade(Voice& voice, float seconds) {
    // Keeps the fade linear: from 1 to 0 with 2 s left, a step of 0.5 s takes a quarter and gives
    // 0.75, the next takes a third and gives 0.5. With no time left the share is 1, which also
    // avoids 0 / 0.
    const float share = seconds >= voice.fadeLeft ? 1 : seconds / voice.fadeLeft;
    voice.volume += (voice.target - voice.volume) * share;
    voice.fadeLeft = std::max(voice.fadeLeft - seconds, 0.f);
    AudioDevice::SetVolume(ChannelOf(voice), voice.volume);
    if (voice.stopping && voice.fadeLeft == 0) Release(voice);
}

void BeginFade(Voice& voice, float target, float seconds) {
    voice.target = target;
    voice.fadeLeft = seconds;
    // A step of no time jumps to the target if the fade has no length, and then frees a stopping
    // voice at once.
    Fade(voice, 0);
}

void SetPaused(Voice& voice, bool paused) {
    voice.paused = paused;
    AudioDevice::SetPaused(ChannelOf(voice), paused || isSuspended);
}

/// With every channel busy, the sound nearest its end makes way.
int Start(Voice wanted) {
    if (!wanted.clip) return Audio::kNone;
    // A free voice has 0 left and id -1, so it comes first; loops have infinite time and go last,
    // the oldest first.
    Voice& voice = *std::ranges::min_element(voices, {}, [](const Voice& v) { return std::pair(v.timeLeft, v.id); });
    Release(voice);
    voice = std::move(wanted);
    voice.id = nextId++;
    voice.timeLeft = voice.loop ? std::numeric_limits<float>::infinity() : voice.clip->Length() + kTail;
    // Rises from 0, or jumps to the target without a fade-in. It comes before `Play`, which takes
    // the volume.
    BeginFade(voice, voice.target, voice.fadeIn);
    if (const auto* samples = voice.clip->Samples())
        AudioDevice::Play(ChannelOf(voice), *samples, voice.volume, voice.loop);
    SetPaused(voice, false);
    Audio::Started().Raise(voice.clip->Name());
    return voice.id;
}

}  // namespace

int Audio::PlayInterfaceSound(const Asset<AudioClip>& clip, float volume) {
    return Start({clip, Kind::Interface, volume});
}

int Audio::PlaySound(const Asset<AudioClip>& clip, float volume, bool loop) {
    return Start({clip, Kind::Sound, volume, loop});
}

int Audio::PlayMusic(const Asset<AudioClip>& clip, float volume, bool loop, float fadeIn, float fadeOut) {
    return Start({clip, Kind::Music, volume, loop, fadeIn, fadeOut});
}

bool Audio::Exists(int id) { return Find(id) != nullptr; }

void Audio::Stop(int id) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->stopping = true;
    // `Update` skips paused voices, so a fade would not move until `Resume`.
    BeginFade(*voice, 0, voice->paused ? 0 : voice->fadeOut);
}

void Audio::Pause(int id) {
    if (Voice* voice = Find(id)) SetPaused(*voice, true);
}

void Audio::Resume(int id) {
    if (Voice* voice = Find(id)) SetPaused(*voice, false);
}

void Audio::SetVolume(int id, float volume, float fade) {
    Voice* voice = Find(id);
    if (!voice || voice->stopping) return;
    const float ownFade = volume > voice->volume ? voice->fadeIn : voice->fadeOut;
    BeginFade(*voice, volume, fade < 0 ? ownFade : fade);
}

float Audio::Volume(int id) {
    const Voice* voice = Find(id);
    return voice ? voice->volume : 0;
}

void Audio::StopSounds() {
    for (Voice& voice : voices) {
        if (voice.clip && voice.kind == Kind::Sound) Release(voice);
    }
}

Event<const std::string&>& Audio::Started() {
    static Event<const std::string&> started;
    return started;
}

void Audio::Update(float realSeconds) {
    for (Voice& voice : voices) {
        if (!voice.clip || voice.paused || isSuspended) continue;
        voice.timeLeft -= realSeconds;
        // This also zeroes the fade, so the next line leaves a freed voice alone.
        if (voice.timeLeft <= 0) Release(voice);
        if (voice.fadeLeft > 0) Fade(voice, realSeconds);
    }
}

void Audio::SetSuspended(bool suspended) {
    isSuspended = suspended;
    // Each voice keeps its own flag, so one that was paused by its id stays paused afterwards.
    for (Voice& voice : voices) SetPaused(voice, voice.paused);
}

void Audio::Clear() { std::ranges::for_each(voices, Release); }

}  // namespace nuvora
