/*
 * Checks the score parser and the synthesiser by way of short text recipes. Read joins a recipe to
 * a fixed set of instruments, Render synthesises its sound named "s", and the tests measure the
 * samples that come out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "packer/sound/score.h"
#include "packer/sound/sound_book.h"

namespace nuvora {
namespace {

constexpr const char* kInstruments = R"(
instrument sine partials=[1] levels=[1]
instrument hit partials=1,3 levels=1,1 decay=0.05 noise=1
instrument bell partials=1,2 levels=1,0.5 decay=2
)";

SoundBook Read(const std::string& recipe) { return SoundBook::Read(Outline::Parse(recipe + kInstruments, "test")); }

Channels Render(const std::string& recipe) {
    const SoundBook book = Read(recipe);
    return Synthesise(book.sounds.at("s"), book.instruments);
}

// The largest swing to either side of zero.
float Peak(const Samples& samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

TEST(SoundTest, ReadsChordsHoldsAndRests) {
    const std::vector<ScoreStep> score = ParseScore("A4 - | - . C#4+Eb5");
    // A bar line is no step, but a hold is: A4, two holds, a rest and a chord make five. A4 with
    // its holds has length 3.
    ASSERT_EQ(score.size(), 5u);
    EXPECT_EQ(score[0].pitches, std::vector{69});
    EXPECT_EQ(score[0].length, 3);
    EXPECT_TRUE(score[3].pitches.empty());
    EXPECT_EQ(score[4].pitches, (std::vector{61, 75}));
}

TEST(SoundTest, ANoteHasItsPitchAndLoudness) {
    const Samples samples = Render("sound s loudness=-20\n  play sine notes=A5 step=1").front();
    int cycles = 0;
    // Counts the upward crossings of zero in one second, which for A5 are 880, give or take one
    // cut off at the ends.
    for (int i = 1; i < kSampleRate; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 880, 1);
    // -20 dB is a level of 0.1, and a sine peaks at the square root of 2 times its effective
    // level, here about 0.141.
    EXPECT_NEAR(Peak(samples), 0.1 * std::sqrt(2), 0.005);
}

TEST(SoundTest, AnEffectNeitherClicksNorClipsHoweverLoudItIsAskedToBe) {
    const Samples samples = Render("sound s loudness=0 reverb=0.3\n  play hit notes=C4+E4+G4").front();
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    EXPECT_NEAR(Peak(samples), 0.8, 0.01);
}

TEST(SoundTest, MusicRingsOnAcrossItsSeam) {
    for (const Samples& samples : Render("sound s bars=1 step=0.1\n  play bell notes=\". . . . . . . A2\"")) {
        // Eight steps of 0.1 s: the ring of the last note must not lengthen the loop.
        ASSERT_EQ(samples.size(), SampleCount(0.8));
        // The only note starts at 0.7 s, so what sounds at the beginning can only be its ring
        // carried over the seam.
        EXPECT_GT(Peak({samples.begin(), samples.begin() + 1000}), 0.3 * Peak(samples));
        EXPECT_NEAR(samples.back(), samples.front(), 0.03 * Peak(samples));
    }
}

TEST(SoundTest, BlamesTheLineOfAMistake) {
    for (const char* phrase : {"play harp notes=C4", "play sine notes=H4", "play sine", "play sine notes=C4 speed=2"}) {
        try {
            Read(std::string("sound s\n  ") + phrase);
            ADD_FAILURE() << phrase;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("test:2: ")) << error.what();
        }
    }
}

}  // namespace
}  // namespace nuvora
