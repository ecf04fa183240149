/*
 * Judges the generated sounds by their samples, since a test cannot listen. One helper reduces a
 * sample buffer to its peak, average, loudness and count of full-scale values, and the tests hold
 * these to limits for each effect and each tune. Tunes also have to loop without a click and
 * without a silent stretch, and the name lookups have to turn down what they do not know.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/Synth.h"

namespace {
// Dividing by this turns 16-bit samples into fractions of full scale, so the limits below do not
// depend on the sample format.
constexpr double kFull = 32767.0;

struct Stats {
  double peak = 0, mean = 0, rms = 0;
  int railHits = 0;  // samples at full scale: the sign of clipping
};

// Two samples of 16384 and -16384 give a peak and an rms of about 0.5 and a mean of 0. An empty
// buffer leaves all figures at 0, because the division by its size is skipped.
Stats Measure(const std::vector<int16_t>& s) {
  Stats st;
  double sum = 0, sq = 0;
  for (int16_t v : s) {
    st.peak = std::max(st.peak, std::abs(v) / kFull);
    sum += v;
    sq += double(v) * v;
    st.railHits += (v >= 32767 || v <= -32767);
  }
  // The comma joins both assignments into one statement, so the check for an empty buffer guards
  // the two of them.
  if (!s.empty()) st.mean = sum / double(s.size()) / kFull, st.rms = std::sqrt(sq / double(s.size())) / kFull;
  return st;
}
}  // namespace

TEST(AudioSynth, EveryEffectKindIsShortAudibleAndClean) {
  std::vector<Synth::Pcm> all;
  for (std::string_view kind : Synth::kEffectKinds) {
    SCOPED_TRACE(std::string(kind));
    Synth::Pcm p = Synth::Effect(kind);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.channels, 1);
    EXPECT_GE(p.seconds(), 0.05);
    EXPECT_LE(p.seconds(), 1.5);
    Stats st = Measure(p.samples);
    EXPECT_GT(st.rms, 0.02) << "too quiet to hear";
    EXPECT_LE(st.peak, 0.8);
    EXPECT_EQ(st.railHits, 0);
    EXPECT_LT(std::abs(st.mean), 0.002) << "DC offset";
    // Starting or stopping away from zero clicks.
    EXPECT_LT(std::abs(p.samples.front()) / kFull, 0.01);
    EXPECT_LT(std::abs(p.samples.back()) / kFull, 0.01);
    all.push_back(std::move(p));
  }
  // A mix-up in the kind table would hand two kinds the same sound.
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_NE(all[i].samples, all[j].samples) << Synth::kEffectKinds[i] << " = " << Synth::kEffectKinds[j];
}

TEST(AudioSynth, KindNumbersNamesAndUnknowns) {
  EXPECT_EQ(Synth::EffectKindName(0), "button");
  EXPECT_EQ(Synth::EffectKindName(6), "levelup");
  EXPECT_EQ(Synth::EffectKindName(10), "stamp");
  // Valid numbers run from 0 to 10, and one step outside at either end gives an empty name instead
  // of reading past the table.
  EXPECT_EQ(Synth::EffectKindName(11), "");
  EXPECT_EQ(Synth::EffectKindName(-1), "");
  EXPECT_EQ(Synth::EffectIndex("clickEffect"), 9);
  EXPECT_EQ(Synth::EffectIndex("ClickEffect"), -1);
  EXPECT_TRUE(Synth::Effect("boing").empty());
  EXPECT_TRUE(Synth::Tune("jazz").empty());
  EXPECT_EQ(Synth::TuneSeconds("jazz"), 0);
}

TEST(AudioSynth, TunesLoopWithoutASeamAndNeverDropOut) {
  for (std::string_view name : Synth::kTunes) {
    SCOPED_TRACE(std::string(name));
    Synth::Pcm p = Synth::Tune(name);
    ASSERT_EQ(p.channels, 2);
    EXPECT_NEAR(p.seconds(), Synth::TuneSeconds(name), 1e-9);
    EXPECT_GE(p.seconds(), 16);
    EXPECT_LE(p.seconds(), 30.5);
    Stats st = Measure(p.samples);
    EXPECT_LE(st.peak, 0.8);
    EXPECT_EQ(st.railHits, 0);
    EXPECT_LT(std::abs(st.mean), 0.002);

    const size_t n = p.frames();
    for (int c = 0; c < 2; ++c) {
      // The step from the last frame to the first must look like any other step.
      std::vector<int> steps;
      steps.reserve(n);
      // Left and right samples alternate, so channel c of frame i is at 2 * i + c, and a step
      // compares the same channel in neighbouring frames.
      for (size_t i = 1; i < n; ++i) steps.push_back(std::abs(p.samples[2 * i + c] - p.samples[2 * (i - 1) + c]));
      // Puts the value at the 99 percent position in its sorted place without sorting the rest:
      // with 1000 steps that is index 990. Using it instead of the largest step keeps a few sharp
      // attacks from hiding a bad seam.
      std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
      int typicalMax = steps[steps.size() * 99 / 100];
      int seam = std::abs(p.samples[c] - p.samples[2 * (n - 1) + c]);
      EXPECT_LE(seam, typicalMax) << "channel " << c;
    }
    // Every second has sound in it: no silent gap in the loop.
    const size_t oneSecond = Synth::kSampleRate * 2;  // stereo samples
    // Only whole seconds are measured, so a remainder shorter than a second at the end is left
    // out.
    for (size_t at = 0; at + oneSecond <= p.samples.size(); at += oneSecond) {
      std::vector<int16_t> window(p.samples.begin() + at, p.samples.begin() + at + oneSecond);
      EXPECT_GT(Measure(window).rms, 0.03) << "second " << at / oneSecond;
    }
  }
}
