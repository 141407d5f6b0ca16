#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace nuvora {

constexpr int kSampleRate = 44100;

/// One channel of audio, full scale at 1.
using Samples = std::vector<float>;

/// One channel for an effect, left and right for music.
using Channels = std::vector<Samples>;

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

inline double DecibelsToGain(double decibels) { return std::pow(10.0, decibels / 20); }

}  // namespace nuvora
