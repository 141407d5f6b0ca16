/// Plays sounds and music, each under an id. It keeps its own account of what is playing, on real time, so the game
/// behaves the same with and without a sound card. Null clips and ids of ended sounds are ignored.
#pragma once

#include "base/event.h"
#include "engine/audio/audio_clip.h"

namespace nuvora {

class Audio final {
public:
    static constexpr int kNone = -1;

    /// A one-shot that `StopSounds` leaves alone.
    static int PlayInterfaceSound(const Asset<AudioClip>& clip, float volume = 1);
    static int PlaySound(const Asset<AudioClip>& clip, float volume = 1, bool loop = false);
    /// Music plays on across scene loads.
    static int PlayMusic(const Asset<AudioClip>& clip, float volume, bool loop, float fadeIn, float fadeOut);

    /// True while it plays, is paused or fades out.
    static bool Exists(int id);
    /// Fades out over the sound's own fade-out time.
    static void Stop(int id);
    static void Pause(int id);
    static void Resume(int id);
    /// A negative fade means the sound's own fade-in or fade-out time.
    static void SetVolume(int id, float volume, float fade = -1);
    /// The volume at this point of any fade; 0 for a sound that has ended.
    static float Volume(int id);
    /// Everything but music and interface sounds.
    static void StopSounds();

    /// Raised with the clip's name whenever one starts.
    static Event<const std::string&>& Started();

    // For the frame.
    static void Update(float realSeconds);
    /// Holds everything while the application is in the background.
    static void SetSuspended(bool suspended);
    static void Clear();
};

}  // namespace nuvora
