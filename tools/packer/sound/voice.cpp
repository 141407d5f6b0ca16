/*
 * Renders one note of an instrument as samples. RenderNote sizes the buffer, has PitchCurve work
 * out a frequency for each sample, lets AddPartials and AddNoise add their sound on top of each
 * other, and shapes the sum with ApplyEnvelope last. Both sound sources follow the same pitch
 * curve, so bend, slide and vibrato move them together.
 */
#include "packer/sound/voice.h"

#include <algorithm>
#include <numbers>

namespace nuvora {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kHighestHertz = 15000;
constexpr double kSilentDecibels = -60;
constexpr double kInaudible = 1e-4;

// Twelve semitones double the frequency: 69 gives 440 and 81 gives 880.
double Hertz(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

/// The factor per sample that dies away in the given time; 1 for a sound that is sustained.
double DecayFactor(double seconds) {
    // The 60 decibels are spread evenly over the samples, so multiplying once per sample reaches a
    // thousandth of the level after the given time.
    return seconds > 0 ? DecibelsToGain(kSilentDecibels / (seconds * kSampleRate)) : 1;
}

/// The note's frequency at each sample.
std::vector<double> PitchCurve(const Instrument& instrument, const Note& note, std::size_t count) {
    std::vector<double> hertz(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // The bend starts in full and fades towards the note's own pitch; after bendTime about 37%
        // of it is left.
        const double bend = instrument.bend * std::exp(-time / instrument.bendTime);
        // The slide is complete when the hold ends and stays there during the release.
        const double slide = note.slide * std::min(1.0, time / note.length);
        const double vibrato = instrument.vibrato * std::sin(kTau * instrument.rate * time);
        hertz[i] = Hertz(note.pitch + bend + slide + vibrato);
    }
    return hertz;
}

/// A sum of decaying sines, which is how bars, bells and strings ring.
void AddPartials(const Instrument& instrument, const std::vector<double>& hertz, Samples& out) {
    for (std::size_t partial = 0; partial < instrument.partials.size(); ++partial) {
        const double ratio = instrument.partials[partial];
        // Partials this high are left out; beyond half the sample rate, 22050, a sine would fold
        // back as a false lower tone.
        if (ratio * std::max(hertz.front(), hertz.back()) > kHighestHertz) continue;
        // With positive damping, higher partials die sooner: ratio 4 and damping 0.5 halve the
        // decay. A decay of 0 stays 0, which means sustained.
        const double factor = DecayFactor(instrument.decay / std::pow(ratio, instrument.damping));
        double level = instrument.levels[partial], phase = 0;
        for (std::size_t i = 0; i < out.size() && level > kInaudible; ++i, level *= factor) {
            out[i] += static_cast<float>(level * std::sin(phase));
            // The phase is summed up rather than computed from the time, so a changing pitch
            // causes no jump in the wave.
            phase += kTau * ratio * hertz[i] / kSampleRate;
        }
    }
}

/// White noise through a state-variable band-pass that follows the pitch, equally loud at any pitch and width.
void AddNoise(const Instrument& instrument, const std::vector<double>& hertz, std::minstd_rand& random, Samples& out) {
    const double factor = DecayFactor(instrument.noiseDecay > 0 ? instrument.noiseDecay : instrument.decay);
    const double width = 1 / instrument.resonance;
    double level = instrument.noise, bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < out.size() && level > kInaudible; ++i, level *= factor) {
        // The limit also keeps the tangent below away from half the sample rate, where it grows
        // without bound.
        const double centre = std::min(hertz[i] * instrument.noiseRatio, kHighestHertz);
        const double g = std::tan(std::numbers::pi * centre / kSampleRate);
        // The new band value is solved from an equation that already contains its own feedback, so
        // the filter needs no delay of one sample and stays in tune.
        const double band = (bandState + g * (Wobble(random) - lowState)) / (1 + g * (g + width));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        // The filter's noise power grows with g / width, and this root cancels that.
        out[i] += static_cast<float>(level * band * std::sqrt(width / g));
    }
}

double SmoothRamp(double progress) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0)); }

void ApplyEnvelope(const Instrument& instrument, Samples& out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // The last sample has 0 seconds left, so the release ramp ends exactly at silence. In a
        // short note both ramps overlap and multiply.
        const double left = static_cast<double>(out.size() - 1 - i) / kSampleRate;
        const double tremolo = 1 - instrument.tremolo * (0.5 - 0.5 * std::cos(kTau * instrument.rate * time));
        out[i] *=
            static_cast<float>(SmoothRamp(time / instrument.attack) * SmoothRamp(left / instrument.release) * tremolo);
    }
}

}  // namespace

// The engine's sequence is fixed by the standard, whereas the library's distributions may differ
// between implementations.
double Wobble(std::minstd_rand& random) { return 2.0 * random() / std::minstd_rand::max() - 1; }

Samples RenderNote(const Instrument& instrument, const Note& note, std::minstd_rand& random) {
    // A decaying instrument rings for its own decay whatever the note's length. A sustained one
    // lasts for the hold plus the release: 0.5 and 0.2 seconds make 30870 samples.
    Samples out(SampleCount((instrument.decay > 0 ? instrument.decay : note.length) + instrument.release));
    const std::vector<double> hertz = PitchCurve(instrument, note, out.size());
    AddPartials(instrument, hertz, out);
    AddNoise(instrument, hertz, random, out);
    ApplyEnvelope(instrument, out);
    return out;
}

}  // namespace nuvora
