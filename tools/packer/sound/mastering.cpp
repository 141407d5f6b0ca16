/*
 * Works in place on sample buffers: adds reverb, folds a tail into a loop, sets the level and
 * trims the end. The reverb runs parallel echo lines whose sum then passes through all-pass
 * filters in series. It lengthens the channels, so folding or trimming has its tail to work on
 * only when done afterwards.
 */
#include "packer/sound/mastering.h"

#include <algorithm>

namespace nuvora {
namespace {

constexpr double kReverbSeconds = 1.1;
constexpr double kReverbDullness = 0.35;
constexpr std::size_t kEchoDelays[] = {1049, 1163, 1289, 1381, 1459, 1543, 1613, 1733};  // primes: echoes never align
constexpr std::size_t kDiffuserDelays[] = {547, 379, 211};
// In samples: each further channel has all its delays longer by this, so that the sides ring
// differently.
constexpr std::size_t kStereoSpread = 31;

constexpr double kLoudnessWindow = 0.1;
constexpr double kBassCut = 0.98;     // the ear, and a phone's speaker, make little of what is below 150 Hz
constexpr double kPeakDecibels = -2;  // leaves room for the encoder's overshoot
constexpr double kTailDecibels = -56;
constexpr double kTailFade = 0.02;

/// A feedback delay that loses its highs on each round, as a wall does.
void AddEchoes(const Samples& dry, std::size_t delay, Samples& wet) {
    // Chosen so that every line falls by 60 dB in `kReverbSeconds`, whatever its delay. A delay of
    // a tenth of that time loses 6 dB a round.
    const double feedback = DecibelsToGain(-60.0 * delay / (kReverbSeconds * kSampleRate));
    std::vector<double> line(delay);
    double dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // Holds what was stored `delay` samples ago, and must be read before it is overwritten
        // below.
        double& slot = line[i % delay];
        wet[i] += static_cast<float>(slot / std::size(kEchoDelays));
        dulled = std::lerp(slot, dulled, kReverbDullness);
        slot = dry[i] + dulled * feedback;
    }
}

/// An all-pass filter that smears single echoes into a wash.
void Diffuse(Samples& wet, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < wet.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = wet[i] + delayed / 2;
        // Uses the value just stored, so the order matters. A lone 1 comes out as -0.5, then 0.75
        // and 0.375, a `delay` apart each, with its total energy unchanged.
        wet[i] = delayed - line[i % delay] / 2;
    }
}

double LoudestMoment(const Samples& samples) {
    std::vector<double> window(SampleCount(kLoudnessWindow));
    double filtered = 0, previous = 0, energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); previous = samples[i++]) {
        filtered = kBassCut * (filtered + samples[i] - previous);
        double& slot = window[i % window.size()];
        // A running sum: the newest square enters and the one that leaves the window is taken off,
        // with no need to add up the window each time.
        energy += filtered * filtered - slot;
        slot = filtered * filtered;
        most = std::max(most, energy);
    }
    // Divides by the whole window even for a shorter clip, which therefore measures quieter.
    return std::sqrt(most / window.size());
}

}  // namespace

void AddReverb(Channels& channels, double amount) {
    std::size_t spread = 0;
    for (Samples& dry : channels) {
        dry.resize(dry.size() + SampleCount(kReverbSeconds));
        Samples wet(dry.size());
        for (std::size_t delay : kEchoDelays) AddEchoes(dry, delay + spread, wet);
        for (std::size_t delay : kDiffuserDelays) Diffuse(wet, delay + spread);
        for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += static_cast<float>(amount * wet[i]);
        spread += kStereoSpread;
    }
}

void FoldIntoLoop(Channels& channels, double seconds) {
    const std::size_t length = SampleCount(seconds);
    for (Samples& samples : channels) {
        // With a length of 100, sample 250 lands on 50. `seconds` must come to at least one
        // sample, as the index is divided by it.
        for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
        samples.resize(length);
    }
}

void SetLoudness(Channels& channels, double decibels) {
    double loudest = 0, peak = 0;
    for (const Samples& samples : channels) {
        loudest = std::max(loudest, LoudestMoment(samples));
        for (float sample : samples) peak = std::max<double>(peak, std::abs(sample));
    }
    // Silence has no level to raise, and would divide by zero below.
    if (peak == 0) return;
    // If the target asks for 13 dB more but the peak allows 8, the gain is 8 dB. All channels
    // share it, which keeps their balance.
    const double gain = std::min(DecibelsToGain(decibels) / loudest, DecibelsToGain(kPeakDecibels) / peak);
    for (Samples& samples : channels)
        for (float& sample : samples) sample *= static_cast<float>(gain);
}

void TrimTail(Samples& samples) {
    const double audible = DecibelsToGain(kTailDecibels);
    while (!samples.empty() && std::abs(samples.back()) < audible) samples.pop_back();
    const std::size_t fade = std::min(samples.size(), SampleCount(kTailFade));
    // Runs backwards from the last sample, which becomes 0.
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace nuvora
