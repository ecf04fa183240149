// Sound synthesis: every effect and tune of the game is computed here at
// start-up, with no audio files. Pure functions, no device, no global state;
// safe to call from any thread.
// Contract: buffers are signed 16-bit PCM at kSampleRate, interleaved when
// stereo. Effects are mono, 0.05-1.5 s, start and end at silence. Tunes are
// stereo and periodic: the last frame leads into the first, so a tune looped
// end-to-start has no seam. Nothing comes near full scale (peak <= 0.8).
// An unknown name gives an empty buffer; callers decide whether to log.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Synth {
inline constexpr int kSampleRate = 44100;

struct Pcm {
  std::vector<int16_t> samples;  // interleaved when channels == 2
  int channels = 1;
  size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return double(frames()) / kSampleRate; }
  bool empty() const { return samples.empty(); }
};

// The effect kinds, in the order of their numbers (0..10).
inline constexpr std::array<std::string_view, 11> kEffectKinds = {
    "button",  "panelopen",   "panelclose", "popupclick",  "graduate", "fallingfeather",
    "levelup", "popupappear", "walksound",  "clickEffect", "stamp"};
inline constexpr std::array<std::string_view, 2> kTunes = {"school", "festival"};

// -1 when the name is not an effect kind (names are case-sensitive).
int EffectIndex(std::string_view kind);
// The kind of a number, or "" outside 0..10.
std::string_view EffectKindName(int number);
bool IsTune(std::string_view name);
// Length of a tune in seconds without synthesising it; 0 when unknown.
double TuneSeconds(std::string_view name);

Pcm Effect(std::string_view kind);
Pcm Tune(std::string_view name);
}  // namespace Synth
