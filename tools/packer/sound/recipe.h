/// What the files in content/sounds say: `instrument NAME ...` lines, and `sound KEY ...` lines with their
/// `play INSTRUMENT ...` lines below them. Times are in seconds and pitches in semitones.
#pragma once

#include <string>
#include <vector>

#include "base/reflect.h"

namespace nuvora {

/// Sine partials and a band of noise under one envelope.
struct Instrument {
    std::vector<double> partials;  ///< Multiples of the note's frequency.
    std::vector<double> levels;    ///< One for each partial.
    double decay = 0;              ///< Time in which a struck note dies away; 0 holds it for its length instead.
    double damping = 0.5;          ///< How much sooner the high partials die; 0 for not at all.
    double attack = 0.001;
    double release = 0.02;
    double bend = 0;  ///< The note starts this far off its pitch and settles within about `bendTime`.
    double bendTime = 0.02;
    double vibrato = 0;
    double tremolo = 0;  ///< 0 to 1.
    double rate = 5.5;   ///< Of vibrato and tremolo, per second.
    double noise = 0;
    double noiseRatio = 1;  ///< The band's centre as a multiple of the note's frequency.
    double noiseDecay = 0;  ///< 0 follows `decay`.
    double resonance = 2;   ///< Higher is a narrower band.
    NV_RECORD(Instrument, partials, levels, decay, damping, attack, release, bend, bendTime, vibrato, tremolo, rate,
              noise, noiseRatio, noiseDecay, resonance)
};

/// A run of notes on one instrument.
struct Phrase {
    std::string instrument;
    std::string notes;            ///< See score.h.
    std::vector<int> bars = {1};  ///< It is played from the start of each of these, `at` later.
    double at = 0;
    double step = 0;  ///< 0 takes the sound's.
    double gain = 1;
    double pan = 0;      ///< -1 left to 1 right; music only.
    double slide = 0;    ///< Each note glides this far while it is held.
    double scatter = 0;  ///< Each note is late by up to this part of a step.
    double detune = 0;   ///< Each note is off by up to this much.
    int repeat = 1;
    double climb = 0;  ///< Each repeat is this much higher,
    double slow = 1;   ///< its step this many times as long,
    double fade = 1;   ///< and its gain this many times as high.
    NV_RECORD(Phrase, instrument, notes, bars, at, step, gain, pan, slide, scatter, detune, repeat, climb, slow, fade)
};

struct SoundRecipe {
    static constexpr int kStepsPerBar = 8;

    double loudness = -17;  ///< Of its loudest tenth of a second, in decibels below full scale.
    double reverb = 0;
    double step = 0.1;
    double swing = 0;  ///< Every second step is late by this part of a step.
    int bars = 0;      ///< With bars it is music: a stereo loop of that length.
    std::vector<Phrase> phrases;
    NV_RECORD(SoundRecipe, loudness, reverb, step, swing, bars, phrases)

    double BarStart(int bar) const { return (bar - 1) * kStepsPerBar * step; }
};

}  // namespace nuvora
