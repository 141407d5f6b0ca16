/*
 * Checks fades, pausing, the sharing of channels and the loading of WAV data, using a silent clip
 * built in memory.
 */
#include "engine/audio/audio.h"

#include "support/engine_test.h"

namespace nuvora {
namespace {

using namespace std::string_literals;
using AudioTest = EngineTest;

/// One second of 8-bit silence at 8000 Hz.
Asset<AudioClip> Silence() {
    // The `s` suffix keeps the zero bytes, at which a plain C string would end. The samples are
    // 0x80, the middle of unsigned 8-bit sound.
    const auto header = "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x40\x1F\0\0"s;
    return std::make_shared<AudioClip>("silence", header + std::string(8000, '\x80'));
}

TEST_F(AudioTest, MusicFadesPausesAndOutlastsAFloodOfSounds) {
    const int music = Audio::PlayMusic(Silence(), 0.2f, true, 0.2f, 0);
    Audio::SetVolume(music, 1);
    RunSeconds(0.1);
    // Halfway through a fade of 0.2 seconds towards the new volume of 1.
    EXPECT_NEAR(Audio::Volume(music), 0.5, 1e-3);

    // Asks for twice as many sounds as there are channels; the music must keep its own.
    for (int i = 0; i < 2 * AudioDevice::kChannels; ++i) Audio::PlaySound(Silence());
    const int click = Audio::PlayInterfaceSound(Silence()), held = Audio::PlayInterfaceSound(Silence());
    Audio::StopSounds();
    Audio::Pause(held);
    EXPECT_TRUE(Audio::Exists(click));
    RunSeconds(2);
    EXPECT_FALSE(Audio::Exists(click));
    EXPECT_TRUE(Audio::Exists(held));
    EXPECT_EQ(Audio::Volume(music), 1);
    Audio::Stop(music);
    EXPECT_FALSE(Audio::Exists(music));
}

TEST_F(AudioTest, TheCardTakesWavFilesAndNothingElse) {
    // The dummy driver needs no sound card, and has to be chosen before the device opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::Open());
    EXPECT_NE(Silence()->Samples(), nullptr);
    Audio::PlaySound(Silence());
    EXPECT_THROW(AudioClip("torn", "RIFF\0\0\0\0WAVEfmt \xFF\xFF\xFF\xFF"s), std::runtime_error);
    Audio::Clear();
    AudioDevice::Close();
}

}  // namespace
}  // namespace nuvora
