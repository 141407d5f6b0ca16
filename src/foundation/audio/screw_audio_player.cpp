/*
 * Plays clips by name after asking the saved switch that governs them. One-shots and loops take
 * their clip from the resource loader and go to the audio engine, while the music is a single
 * track whose id is kept here between calls. Bursts of ice and shutter cues are first counted,
 * then played as one.
 */
#include "foundation/audio/screw_audio_player.h"

#include <utility>

#include "engine/audio/audio.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {
namespace {

constexpr std::string_view kSoundKey = "IsSoundOn";
constexpr std::string_view kVoiceKey = "IsVoiceOn";
constexpr std::string_view kMusicKey = "IsBgmOn";
constexpr float kMusicStartVolume = 0.2f;
constexpr float kMusicFadeIn = 0.2f;
constexpr float kBurstTime = 1.f / 30;

struct DebouncedCue {
    std::string_view single;
    std::string_view multi;
    int requests = 0;

    // Each request starts its own timer. With three requests in quick succession the first timer
    // takes the count of 3, resets it and plays the multi cue; the other two find 0 and play
    // nothing.
    void Request() {
        ++requests;
        // The timer keeps `this`, so a cue must outlive its timers; both cues are at namespace
        // scope for that.
        Timer::DelayAction(nullptr, kBurstTime, [this] {
            if (const int count = std::exchange(requests, 0)) ScrewAudioPlayer::PlaySound(count == 1 ? single : multi);
        });
    }
};

int bgmId = Audio::kNone;
DebouncedCue iceBreak{ScrewAudioPlayer::IceBreakSingle, ScrewAudioPlayer::IceBreakMulti};
DebouncedCue shutterSwitch{ScrewAudioPlayer::ShutterSwitchSingle, ScrewAudioPlayer::ShutterSwitchMulti};

}  // namespace

bool ScrewAudioPlayer::CanPlaySound() { return SaveDataHelper::Load(kSoundKey, true); }
bool ScrewAudioPlayer::CanPlayVoice() { return SaveDataHelper::Load(kVoiceKey, true); }
bool ScrewAudioPlayer::CanPlayBGM() { return SaveDataHelper::Load(kMusicKey, false); }
void ScrewAudioPlayer::SetCanPlaySound(bool on) { SaveDataHelper::Save(kSoundKey, on); }
void ScrewAudioPlayer::SetCanPlayVoice(bool on) { SaveDataHelper::Save(kVoiceKey, on); }
void ScrewAudioPlayer::SetCanPlayBGM(bool on) { SaveDataHelper::Save(kMusicKey, on); }

void ScrewAudioPlayer::PlayBundleSound(std::string_view soundName, float volume) {
    if (CanPlaySound()) Audio::PlayInterfaceSound(ResourceLoadHelper::LoadAudioOgg(soundName), volume);
}

void ScrewAudioPlayer::PlayVoice(std::string_view soundName, float volume) {
    if (CanPlayVoice()) Audio::PlayInterfaceSound(ResourceLoadHelper::LoadAudioOgg(soundName), volume);
}

int ScrewAudioPlayer::PlayBundleSoundLoop(std::string_view soundName, float volume) {
    return CanPlaySound() ? Audio::PlaySound(ResourceLoadHelper::LoadAudioWav(soundName), volume, true) : Audio::kNone;
}

void ScrewAudioPlayer::StopAllLoopSounds() { Audio::StopSounds(); }

void ScrewAudioPlayer::PlayBGM() {
    if (!CanPlayBGM()) return;
    // Drops the current track first, or its id would be overwritten and it could no longer be
    // stopped from here.
    StopBGM();
    bgmId = Audio::PlayMusic(ResourceLoadHelper::LoadAudioOgg(BgmName), kMusicStartVolume, true, kMusicFadeIn, 0);
    Audio::SetVolume(bgmId, 1);
}

void ScrewAudioPlayer::StopBGM(bool fade) {
    if (!fade) Audio::SetVolume(bgmId, 0, 0);
    // The id is cleared as it is used, so later calls don't act on a stopped track.
    Audio::Stop(std::exchange(bgmId, Audio::kNone));
}

void ScrewAudioPlayer::PauseBGM() { Audio::Pause(bgmId); }

void ScrewAudioPlayer::ResumeBGM() {
    // Asks the switch again, as the player may have turned music off during the pause.
    if (CanPlayBGM()) Audio::Resume(bgmId);
}

void ScrewAudioPlayer::PlayIceBreakSound() { iceBreak.Request(); }
void ScrewAudioPlayer::PlayShutterSwitchSound() { shutterSwitch.Request(); }

}  // namespace nuvora
