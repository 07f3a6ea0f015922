#pragma once

#include "sound_baker/signal.h"

// Measurements of a finished sound. Loudness follows EBU R 128: a mono sound counts twice, since it plays on
// both speakers.
namespace sound_baker {

enum class Loudness {
  kIntegrated,    // gated over the whole sound: music and ambience
  kLoudest400Ms,  // the loudest momentary window, in steps of 100 ms: effects
};

double LoudnessLufs(const Sound& x, Loudness kind);
double TruePeakDbtp(const Sound& x);

// The sharpest kink (second difference) at a loop's seam over the sharpest within 50 ms on either side of
// it: above 1 the seam stands out.
double SeamRatio(const Sound& x);

// The level of the quietest quarter second, in dBFS (RMS).
double QuietestDbfs(const Sound& x);

double Decibels(double amplitude);

}  // namespace sound_baker
