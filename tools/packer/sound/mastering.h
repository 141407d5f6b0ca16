/// The steps that turn a dry mix into a finished clip.
#pragma once

#include "packer/sound/samples.h"

namespace nuvora {

/// Adds a small room and lengthens the channels by its tail.
void AddReverb(Channels& channels, double amount);

/// Wraps whatever rings past the loop's end onto its start, so that it repeats without a seam.
void FoldIntoLoop(Channels& channels, double seconds);

/// Brings the loudest moment to the given level, or as near as the peaks allow without clipping.
void SetLoudness(Channels& channels, double decibels);

/// Cuts the inaudible end off and fades out what is left of it.
void TrimTail(Samples& samples);

}  // namespace nuvora
