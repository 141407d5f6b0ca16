/*
 * Renders every phrase in each of its bars, adds the notes into one mix and masters it. Synthesise
 * drives a Mixer, whose Play works out time, pitch and gain of each note, and whose Mix adds the
 * rendered samples to the channels. All variation comes from one generator with the default seed,
 * so the number and order of draws decide the result: an extra draw changes everything after it.
 */
#include "packer/sound/synthesiser.h"

#include <algorithm>

#include "packer/sound/mastering.h"
#include "packer/sound/score.h"
#include "packer/sound/voice.h"

namespace nuvora {
namespace {

constexpr double kTouchVariation = 0.1;  // no player strikes twice with the same force

class Mixer final {
public:
    // A sound with bars is a stereo loop, one without is mono. The recipe is kept by reference and
    // must outlive the mixer.
    explicit Mixer(const SoundRecipe& sound) : _sound(sound), _channels(sound.bars > 0 ? 2 : 1) {}

    void Play(const Phrase& phrase, const Instrument& instrument, double time) {
        const std::vector<ScoreStep> score = ParseScore(phrase.notes);
        double step = phrase.step > 0 ? phrase.step : _sound.step, gain = phrase.gain;
        // Time runs on from round to round while the step is scaled: step 0.2 with slow 1.5 gives
        // rounds at 0.2, 0.3 and 0.45 seconds.
        for (int round = 0; round < phrase.repeat; ++round, step *= phrase.slow, gain *= phrase.fade) {
            for (std::size_t i = 0; i < score.size(); ++i, time += step) {
                const double swing = i % 2 ? _sound.swing : 0;
                // Swing and scatter shift only this start, not the running time, so delays never
                // add up. The absolute value makes scatter delay a note but never hurry it.
                const double start = time + step * (swing + phrase.scatter * std::abs(Wobble(_random)));
                for (int pitch : score[i].pitches) {
                    const double shift = round * phrase.climb + phrase.detune * Wobble(_random);
                    const Note note{pitch + shift, score[i].length * step, phrase.slide};
                    Mix(RenderNote(instrument, note, _random), start, gain, phrase.pan);
                }
            }
        }
    }

    Channels Master() && {
        if (_sound.reverb > 0) AddReverb(_channels, _sound.reverb);
        // Loudness is set after the fold because folding changes the mix. A loop is not trimmed,
        // since that would change its length.
        if (_sound.bars > 0) FoldIntoLoop(_channels, _sound.BarStart(_sound.bars + 1));
        SetLoudness(_channels, _sound.loudness);
        if (_sound.bars == 0) TrimTail(_channels.front());
        return std::move(_channels);
    }

private:
    void Mix(const Samples& note, double start, double gain, double pan) {
        const std::size_t offset = SampleCount(start);
        gain *= 1 + kTouchVariation * Wobble(_random);
        for (Samples& channel : _channels) {
            // The sign flips for the second channel, so the gains are the roots of 1 - pan and 1 +
            // pan. Their squares always add up to 2, which keeps the power equal at any pan from
            // -1 to 1.
            const auto level = static_cast<float>(gain * std::sqrt(1 - pan));
            channel.resize(std::max(channel.size(), offset + note.size()));
            for (std::size_t i = 0; i < note.size(); ++i) channel[offset + i] += level * note[i];
            pan = -pan;
        }
    }

    const SoundRecipe& _sound;
    Channels _channels;
    std::minstd_rand _random;
};

}  // namespace

Channels Synthesise(const SoundRecipe& sound, const Instruments& instruments) {
    Mixer mixer(sound);
    for (const Phrase& phrase : sound.phrases)
        for (int bar : phrase.bars)
            mixer.Play(phrase, instruments.at(phrase.instrument), sound.BarStart(bar) + phrase.at);
    return std::move(mixer).Master();
}

}  // namespace nuvora
