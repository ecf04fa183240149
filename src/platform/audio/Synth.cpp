/*
 * Computes the game's effects and tunes as 16-bit samples from sine partials and filtered noise.
 * Effect and Tune look up a name and build a Mix, into which AddTone and AddHit sum notes and
 * noise bursts as floats. Echoes and the DC filter then run over the whole buffer, and ToPcm
 * scales it to a chosen peak. An effect is a mono buffer with an end, while a tune is a stereo
 * loop whose tails, echoes and filter state carry over from its end to its start. The sine table
 * is computed once and shared; the mixes are local, so tunes can be rendered on several threads at
 * once.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Synth {
namespace {

constexpr float kSr = float(kSampleRate);
constexpr int kTableSize = 4096;

// Table sine: std::sin per sample per partial would cost most of the start-up budget.
const float* SineTable() {
  // The extra last entry lets Sin01 read table[i + 1] at i = 4095 without wrapping.
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[i] = float(std::sin(6.283185307179586 * i / kTableSize));
    return t;
  }();
  return table.data();
}

inline float Sin01(const float* table, float phase) {  // phase in cycles, [0, 1)
  float x = phase * kTableSize;
  int i = int(x);
  float f = x - float(i);
  return table[i] + f * (table[i + 1] - table[i]);
}

size_t Frames(float sec) { return size_t(sec * kSr); }

// Truncation equals floor only for values that are not negative, which the phases passed here are.
inline float Frac(float x) { return x - float(int(x)); }

// Note 69 is 440 Hz and 12 steps double it: 81 gives 880 Hz, 60 about 261.6 Hz.
float MidiHz(int midi) { return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f); }

// Describes one note. Times are in seconds, and amp is left to the mixing, so RenderTone does not
// look at it.
struct Tone {
  float freq = 440;
  float freqEnd = 0;  // 0: steady pitch; else an exponential glide to it over `glide` s
  float glide = 0;    // 0: over the whole length
  float amp = 0.3f;
  float attack = 0.005f;
  float decay = 0.3f;  // exponential time constant
  float length = 0.3f;
  float release = 0.02f;                     // linear fade at the end so nothing is cut off with a click
  std::array<float, 4> harm = {1, 0, 0, 0};  // partials 1..4
  float vibHz = 0, vibSemis = 0;

  using Key = std::array<float, 13>;
  // Whatever shapes the waveform must be in the key, or two different notes would share one
  // rendering. amp is left out, so loud and soft uses of a note share it.
  Key key() const {
    return {freq, freqEnd, glide, attack, decay, length, release, harm[0], harm[1], harm[2], harm[3], vibHz, vibSemis};
  }
};

// One note at unit amplitude, mono.
std::vector<float> RenderTone(const Tone& t) {
  const float* table = SineTable();
  const size_t n = size_t(t.length * kSr);
  std::vector<float> out(n);
  float inc = t.freq / kSr;
  float glideMul = 1.0f;
  const size_t glideFrames = t.glide > 0 ? size_t(t.glide * kSr) : n;
  // The frequency is multiplied by this once a frame; over glideFrames frames the factors multiply
  // up to freqEnd / freq, so a glide from 760 to 540 Hz ends at 0.71 of the start.
  if (t.freqEnd > 0 && glideFrames > 0) glideMul = std::pow(t.freqEnd / t.freq, 1.0f / float(glideFrames));
  // The envelope falls to 1/e, about 0.37, after `decay` seconds.
  const float decayMul = std::exp(-1.0f / (t.decay * kSr));
  const float attackFrames = std::max(1.0f, t.attack * kSr);
  const size_t releaseFrames = std::max<size_t>(1, size_t(t.release * kSr));
  // Semitones to a relative change in frequency: 0.35 becomes about 0.02, a swing of 2 percent
  // either way.
  const float vibDepth = std::pow(2.0f, t.vibSemis / 12.0f) - 1.0f;
  const float vibInc = t.vibHz / kSr;
  const float h0 = t.harm[0], h1 = t.harm[1], h2 = t.harm[2], h3 = t.harm[3];
  auto shape = [&](size_t i) {
    float a = 1;
    if (float(i) < attackFrames) a = float(i) / attackFrames;
    // Written as a sum because n - releaseFrames would wrap around for a note shorter than its
    // release. The last sample gets 1 / releaseFrames.
    if (i + releaseFrames > n) a *= float(n - i) / float(releaseFrames);
    return a;
  };
  float env = 1;
  if (t.freqEnd <= 0 && vibInc <= 0) {
    // Steady pitch (most notes): a rotating phasor gives sin and cos with no
    // table reads; the Chebyshev recurrence builds the upper partials from them.
    const double w = 6.283185307179586 * t.freq / kSr;
    const float cr = float(std::cos(w)), sr = float(std::sin(w));
    float c = 1, sn = 0;
    for (size_t i = 0; i < n; ++i) {
      // sin(kx) = 2 cos(x) sin((k-1)x) - sin((k-2)x), so each partial follows from the two before
      // it.
      float c2 = 2.0f * c;
      float s2 = c2 * sn, s3 = c2 * s2 - sn, s4 = c2 * s3 - s2;
      out[i] = (h0 * sn + h1 * s2 + h2 * s3 + h3 * s4) * env * shape(i);
      // Turns the phasor by one frame's angle; nc holds the new cosine because the next line still
      // needs the old one.
      float nc = c * cr - sn * sr;
      sn = sn * cr + c * sr;
      c = nc;
      if ((i & 1023) == 1023) {  // keep the phasor on the unit circle
        // Close to 1 this approximates 1 / length without a square root: a squared length of 1.002
        // gives k = 0.999 and comes out at about 0.999997.
        float k = 1.5f - 0.5f * (c * c + sn * sn);
        c *= k, sn *= k;
      }
      env *= decayMul;
    }
    return out;
  }
  float phase = 0, vibPhase = 0, vib = 1;
  for (size_t i = 0; i < n; ++i) {
    float s1 = Sin01(table, phase);
    float c2 = 2.0f * Sin01(table, Frac(phase + 0.25f));
    float s2 = c2 * s1, s3 = c2 * s2 - s1, s4 = c2 * s3 - s2;
    out[i] = (h0 * s1 + h1 * s2 + h2 * s3 + h3 * s4) * env * shape(i);
    if (vibInc > 0 && (i & 31) == 0) {  // a slow wobble needs no per-sample update
      vib = 1.0f + vibDepth * Sin01(table, vibPhase);
      // Advances by 32 frames at once to match the update interval, so the 32 and the mask 31
      // above must change together.
      vibPhase = Frac(vibPhase + 32 * vibInc);
    }
    phase += inc * vib;
    if (phase >= 1.0f) phase -= float(int(phase));
    // After the glide inc stays put and the note holds its end pitch.
    if (i < glideFrames) inc *= glideMul;
    env *= decayMul;
  }
  return out;
}

struct Pan {
  float l = 1, r = 1;
};

// A float mix buffer; a looping one wraps writes past the end to the start,
// so note tails at the end of a tune ring on into its beginning. Tunes repeat
// the same notes many times, so each distinct note is rendered once.
struct Mix {
  std::vector<float> s;
  int channels;
  size_t frames;
  bool wrap;
  std::map<Tone::Key, std::vector<float>> notes;
  Mix(size_t frameCount, int ch, bool looping)
      : s(frameCount * ch, 0.0f), channels(ch), frames(frameCount), wrap(looping) {}

  void Add(size_t start, const std::vector<float>& v, float gain, Pan pan) {
    if (frames == 0) return;
    size_t n = v.size();
    // A buffer with an end drops what runs past it, and a note starting beyond it altogether.
    if (!wrap) n = std::min(n, start < frames ? frames - start : 0);
    size_t idx = start % frames, done = 0;
    while (done < n) {
      // Adds in runs up to the buffer's end: with 100 frames, 30 samples from frame 90 go 10 to
      // the end and 20 to the start. A note longer than the loop goes round again.
      size_t run = std::min(n - done, frames - idx);
      const float* src = v.data() + done;
      if (channels == 2) {
        float* dst = s.data() + 2 * idx;
        const float gl = gain * pan.l, gr = gain * pan.r;
        for (size_t i = 0; i < run; ++i) {
          dst[2 * i] += gl * src[i];
          dst[2 * i + 1] += gr * src[i];
        }
      } else {
        float* dst = s.data() + idx;
        for (size_t i = 0; i < run; ++i) dst[i] += gain * src[i];
      }
      done += run;
      idx = 0;
    }
  }
};

void AddTone(Mix& m, size_t start, const Tone& t, Pan pan = {}) {
  auto [it, fresh] = m.notes.try_emplace(t.key());
  if (fresh) it->second = RenderTone(t);
  m.Add(start, it->second, t.amp, pan);
}

// Filtered noise burst (hats, shakers, the stamp's thud).
struct Hit {
  float amp = 0.1f;
  float attack = 0.001f;
  float decay = 0.03f;
  float length = 0.1f;
  float lowpass = 1.0f;  // one-pole coefficient; 1 = open
  bool highpass = false;
  uint32_t seed = 1;
};

void AddHit(Mix& m, size_t start, const Hit& h, Pan pan = {}) {
  size_t n = size_t(h.length * kSr);
  if (!m.wrap) n = std::min(n, start < m.frames ? m.frames - start : 0);
  // xorshift never leaves zero, and the + 1 keeps seed 0 from starting there. One seed gives the
  // same noise on each run.
  uint32_t x = h.seed * 2654435761u + 1u;
  float lp = 0, prev = 0, env = h.amp;
  const float decayMul = std::exp(-1.0f / (h.decay * kSr));
  const float attackFrames = std::max(1.0f, h.attack * kSr);
  // Fades the last eighth of the burst; at least one frame, so the division below is defined.
  const size_t releaseFrames = std::max<size_t>(1, n / 8);
  size_t idx = start % std::max<size_t>(1, m.frames);
  for (size_t i = 0; i < n; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    float white = float(int32_t(x)) * (1.0f / 2147483648.0f);
    // lp moves toward the noise by this share of the gap: 1 follows it exactly, while 0.15 lets
    // through little but the low end.
    lp += h.lowpass * (white - lp);
    float v = lp;
    if (h.highpass) {
      v = lp - prev;
      prev = lp;
    }
    float a = env;
    if (float(i) < attackFrames) a *= float(i) / attackFrames;
    if (i + releaseFrames > n) a *= float(n - i) / float(releaseFrames);
    v *= a;
    if (m.channels == 2) {
      m.s[2 * idx] += v * pan.l;
      m.s[2 * idx + 1] += v * pan.r;
    } else {
      m.s[idx] += v;
    }
    if (++idx == m.frames) idx = 0;
    env *= decayMul;
  }
}

// One-pole DC blocker (~35 Hz). A looping buffer first runs the filter over
// its last half second, so the state at the start already matches the end.
void RemoveDc(Mix& m) {
  constexpr float r = 0.995f;
  const int ch = m.channels;
  float xPrev[2] = {0, 0}, y[2] = {0, 0};
  auto run = [&](size_t from, size_t to, bool write) {
    for (size_t i = from; i < to; ++i)
      for (int c = 0; c < ch; ++c) {
        float x = m.s[i * ch + c];
        // A constant input contributes nothing through x - xPrev, and what is left of it shrinks
        // by r each frame.
        y[c] = x - xPrev[c] + r * y[c];
        // Must be the unfiltered input, which is why x was read before the sample is overwritten.
        xPrev[c] = x;
        if (write) m.s[i * ch + c] = y[c];
      }
  };
  if (m.wrap) run(m.frames - std::min(m.frames, Frames(0.5f)), m.frames, false);
  run(0, m.frames, true);
}

// Feedback echo, mono and in place: the tail must fit inside the buffer.
void Echo(Mix& m, float delaySec, float gain) {
  size_t d = size_t(delaySec * kSr);
  // Going forward, m.s[i - d] already holds its own echo, so repeats build up by themselves: with
  // a gain of 0.22 they come at 0.22, 0.048 and so on.
  for (size_t i = d; i < m.frames; ++i) m.s[i] += gain * m.s[i - d];
}

// Ping-pong echo for a looping stereo tune. A warm-up over the loop's last
// few repeats reaches the periodic steady state, so the echo of the last bar
// lands in the first.
void PingPong(Mix& m, float delaySec, float gain, float damp) {
  const size_t n = m.frames, d = size_t(delaySec * kSr);
  if (d == 0 || d >= n) return;
  std::vector<float> wet(n * 2, 0.0f);
  float lpL = 0, lpR = 0;
  auto run = [&](size_t from) {
    for (size_t i = from; i < n; ++i) {
      // The first d frames take their echo from the end of the loop: for i = 0 that is frame n -
      // d.
      size_t j = i >= d ? i - d : i + n - d;
      // Left echoes the right and vice versa; a low-pass keeps repeats soft.
      lpL += damp * ((m.s[2 * j + 1] + wet[2 * j + 1]) - lpL);
      lpR += damp * ((m.s[2 * j] + wet[2 * j]) - lpR);
      wet[2 * i] = gain * lpL;
      wet[2 * i + 1] = gain * lpR;
    }
  };
  run(n - std::min(n, 10 * d));  // gain^10 is far below one LSB
  // Starts from the filter state and the wet tail that the warm-up left, and overwrites the wet
  // signal from the first frame on.
  run(0);
  // Added only now because both passes read m.s as the dry signal.
  for (size_t i = 0; i < n * 2; ++i) m.s[i] += wet[i];
}

Pcm ToPcm(Mix& m, float peak, bool fadeEdges) {
  // For effects only; fading a tune would put a dip at the point where it loops.
  if (fadeEdges) {
    // Start and end exactly at silence, whatever the DC filter left.
    size_t in = std::min(m.frames / 4, size_t(0.001f * kSr)), out = std::min(m.frames / 4, size_t(0.006f * kSr));
    for (size_t i = 0; i < in; ++i)
      for (int c = 0; c < m.channels; ++c) m.s[i * m.channels + c] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i)
      for (int c = 0; c < m.channels; ++c) m.s[(m.frames - 1 - i) * m.channels + c] *= float(i) / float(out);
  }
  float maxAbs = 0;
  for (float v : m.s) maxAbs = std::max(maxAbs, std::fabs(v));
  // Scales the loudest sample to peak * 32767, so amplitudes within one sound matter only relative
  // to each other; a peak of 0.5 gives about 16384. A silent buffer gets 0 rather than a division
  // by zero.
  float gain = maxAbs > 0 ? peak * 32767.0f / maxAbs : 0.0f;
  Pcm pcm;
  pcm.channels = m.channels;
  pcm.samples.resize(m.s.size());
  for (size_t i = 0; i < m.s.size(); ++i)
    pcm.samples[i] = int16_t(std::clamp(std::lrint(m.s[i] * gain), -32000L, 32000L));
  return pcm;
}

// ---- Effects -----------------------------------------------------------

Tone Bell(float freq, float amp, float decay, float length) {
  Tone t;
  t.freq = freq;
  t.amp = amp;
  t.attack = 0.003f;
  t.decay = decay;
  t.length = length;
  t.harm = {1, 0.3f, 0.1f, 0.04f};
  return t;
}

// The case numbers are positions in kEffectKinds, which EffectIndex returns, so the two must keep
// the same order. A number without a case gives empty samples.
Pcm MakeEffect(int kind) {
  switch (kind) {
    case 0: {  // button: a soft wooden pop
      Mix m(Frames(0.09f), 1, false);
      Tone t;
      t.freq = 760, t.freqEnd = 540, t.glide = 0.05f;
      t.amp = 1, t.attack = 0.002f, t.decay = 0.022f, t.length = 0.09f;
      t.harm = {1, 0.18f, 0, 0};
      AddTone(m, 0, t);
      RemoveDc(m);
      return ToPcm(m, 0.5f, true);
    }
    case 1:    // panelopen: three notes up
    case 2: {  // panelclose: the same, down and a little softer
      Mix m(Frames(0.34f), 1, false);
      const float up[3] = {MidiHz(79), MidiHz(84), MidiHz(88)};
      for (int i = 0; i < 3; ++i) {
        // Opening plays 79, 84, 88 and closing plays 88, 84, 79.
        float f = kind == 1 ? up[i] : up[2 - i];
        AddTone(m, Frames(0.055f * i), Bell(f, i == 2 ? 1.0f : 0.8f, 0.07f, 0.2f));
      }
      Echo(m, 0.075f, 0.22f);
      RemoveDc(m);
      return ToPcm(m, kind == 1 ? 0.55f : 0.45f, true);
    }
    case 3: {  // popupclick: a bright pluck with a small grace note above
      Mix m(Frames(0.16f), 1, false);
      AddTone(m, 0, Bell(MidiHz(86), 1.0f, 0.04f, 0.14f));
      AddTone(m, Frames(0.03f), Bell(MidiHz(93), 0.5f, 0.035f, 0.12f));
      RemoveDc(m);
      return ToPcm(m, 0.55f, true);
    }
    case 4: {  // graduate: a little fanfare ending on a ringing chord
      // The chord starts at 0.33 s and lasts 0.92 s, so it ends at 1.25 s, inside the buffer.
      Mix m(Frames(1.3f), 1, false);
      const int notes[3] = {72, 76, 79};
      for (int i = 0; i < 3; ++i) AddTone(m, Frames(0.11f * i), Bell(MidiHz(notes[i]), 0.8f, 0.12f, 0.3f));
      for (int midi : {84, 88, 91}) {
        Tone t = Bell(MidiHz(midi), midi == 84 ? 0.8f : 0.5f, 0.35f, 0.92f);
        t.vibHz = 5.5f, t.vibSemis = 0.08f;
        AddTone(m, Frames(0.33f), t);
      }
      AddTone(m, Frames(0.33f), Bell(MidiHz(60), 0.5f, 0.3f, 0.9f));
      Echo(m, 0.14f, 0.25f);
      RemoveDc(m);
      return ToPcm(m, 0.7f, true);
    }
    case 5: {  // fallingfeather: a soft, wavering downward glide
      Mix m(Frames(0.72f), 1, false);
      Tone t;
      t.freq = 1480, t.freqEnd = 988;
      t.amp = 1, t.attack = 0.06f, t.decay = 0.3f, t.length = 0.7f, t.release = 0.1f;
      t.harm = {1, 0.12f, 0, 0};
      t.vibHz = 6, t.vibSemis = 0.35f;
      AddTone(m, 0, t);
      Tone fifth = t;
      // Three halves of the frequency is a fifth up: 2220 falling to 1482 Hz. Starting 0.04 s late
      // it runs 0.02 s past the buffer, and Add drops that part.
      fifth.freq *= 1.5f, fifth.freqEnd *= 1.5f, fifth.amp = 0.25f;
      AddTone(m, Frames(0.04f), fifth);
      RemoveDc(m);
      return ToPcm(m, 0.35f, true);
    }
    case 6: {  // levelup: a quick sparkling arpeggio up two octaves
      Mix m(Frames(0.95f), 1, false);
      const int notes[6] = {72, 76, 79, 84, 88, 91};
      for (int i = 0; i < 6; ++i) {
        bool last = i == 5;
        AddTone(m, Frames(0.055f * i),
                Bell(MidiHz(notes[i]), last ? 1.0f : 0.7f, last ? 0.3f : 0.1f, last ? 0.6f : 0.25f));
      }
      Echo(m, 0.11f, 0.25f);
      RemoveDc(m);
      return ToPcm(m, 0.65f, true);
    }
    case 7: {  // popupappear: a round "bloop" upwards
      Mix m(Frames(0.22f), 1, false);
      Tone t;
      t.freq = 420, t.freqEnd = 880, t.glide = 0.11f;
      t.amp = 1, t.attack = 0.012f, t.decay = 0.07f, t.length = 0.21f, t.release = 0.04f;
      t.harm = {1, 0.15f, 0.05f, 0};
      AddTone(m, 0, t);
      RemoveDc(m);
      return ToPcm(m, 0.55f, true);
    }
    case 8: {  // walksound: two soft little pats
      Mix m(Frames(0.2f), 1, false);
      for (int i = 0; i < 2; ++i) {
        Tone t;
        t.freq = i ? 300.0f : 270.0f, t.freqEnd = 170, t.glide = 0.04f;
        t.amp = 1, t.attack = 0.002f, t.decay = 0.025f, t.length = 0.08f;
        t.harm = {1, 0.1f, 0, 0};
        AddTone(m, Frames(0.1f * i), t);
        Hit h;
        // Seeds 8 and 9 give the two pats different noise.
        h.amp = 0.35f, h.decay = 0.012f, h.length = 0.05f, h.lowpass = 0.25f, h.seed = 8u + i;
        AddHit(m, Frames(0.1f * i), h);
      }
      RemoveDc(m);
      return ToPcm(m, 0.4f, true);
    }
    case 9: {  // clickEffect: a tiny glassy tick
      Mix m(Frames(0.1f), 1, false);
      AddTone(m, 0, Bell(MidiHz(93), 1.0f, 0.025f, 0.09f));
      AddTone(m, 0, Bell(MidiHz(100), 0.4f, 0.018f, 0.07f));
      RemoveDc(m);
      return ToPcm(m, 0.4f, true);
    }
    case 10: {  // stamp: a padded thump, then a cheerful ding
      Mix m(Frames(0.6f), 1, false);
      Tone thump;
      thump.freq = 160, thump.freqEnd = 70, thump.glide = 0.08f;
      thump.amp = 1, thump.attack = 0.002f, thump.decay = 0.06f, thump.length = 0.25f;
      AddTone(m, 0, thump);
      Hit h;
      h.amp = 0.6f, h.decay = 0.03f, h.length = 0.12f, h.lowpass = 0.15f, h.seed = 10;
      AddHit(m, 0, h);
      AddTone(m, Frames(0.09f), Bell(MidiHz(84), 0.45f, 0.16f, 0.45f));
      AddTone(m, Frames(0.09f), Bell(MidiHz(91), 0.3f, 0.12f, 0.4f));
      RemoveDc(m);
      return ToPcm(m, 0.65f, true);
    }
  }
  return {};
}

// ---- Tunes -------------------------------------------------------------

struct Note {
  int midi;  // 0: rest
  float beats;
};

struct TuneShape {
  size_t beatFrames;
  int bars;
  // Four beats to the bar: 27560 * 4 * 8 is 881920 frames for the first tune below.
  size_t Frames() const { return beatFrames * 4 * size_t(bars); }
};

// Whole frames per beat so every bar, and the loop, lands on an exact frame.
constexpr TuneShape kSchool{27560, 8};     // ~96 BPM, 20 s
// A quarter beat is 5168 whole frames, so the hats, four to a beat, fall exactly on the grid.
constexpr TuneShape kFestival{20672, 16};  // ~128 BPM, 30 s

struct Song {
  Mix mix;
  TuneShape shape;
  float beatSec;
  explicit Song(TuneShape s) : mix(s.Frames(), 2, true), shape(s), beatSec(float(s.beatFrames) / kSr) {}
  size_t At(int bar, float beat) const {
    // Only the beat is rounded, so no error builds up over the bars: beat 1.5 of bar 2 at 27560
    // frames a beat is 220480 + 41340 = 261820.
    return size_t(bar) * 4 * shape.beatFrames + size_t(std::lround(beat * float(shape.beatFrames)));
  }
};

void Melody(Song& s, const std::vector<std::vector<Note>>& bars, Tone voice, Pan pan, int transpose = 0) {
  // Bars are placed by index and beats counted afresh in each, so a bar whose notes do not add up
  // to 4 beats leaves later bars in place.
  for (size_t b = 0; b < bars.size(); ++b) {
    float beat = 0;
    for (const Note& n : bars[b]) {
      if (n.midi) {
        Tone t = voice;
        t.freq = MidiHz(n.midi + transpose);
        // Here voice.length is the time a note rings on after its beats.
        t.length = n.beats * s.beatSec + voice.length;
        AddTone(s.mix, s.At(int(b), beat), t, pan);
      }
      beat += n.beats;
    }
  }
}

// The pitch is left to the caller; Chord sets it. Unlike in Melody, tail is the note's whole
// length.
Tone Pluck(float amp, float decay, float tail) {
  Tone t;
  t.amp = amp, t.attack = 0.004f, t.decay = decay, t.length = tail, t.release = 0.03f;
  t.harm = {1, 0.35f, 0.12f, 0.05f};
  return t;
}

void Chord(Song& s, size_t at, const std::array<int, 3>& notes, Tone voice, float strum) {
  const Pan pans[3] = {{1.0f, 0.6f}, {0.8f, 0.8f}, {0.6f, 1.0f}};
  for (int i = 0; i < 3; ++i) {
    Tone t = voice;
    t.freq = MidiHz(notes[i]);
    // A strum of 0.012 starts the notes at 0, 12 and 24 ms, lowest first as the chord arrays list
    // them.
    AddTone(s.mix, at + Frames(strum * float(i)), t, pans[i]);
  }
}

void Pad(Song& s, int bar, const std::array<int, 3>& notes, float amp) {
  Tone t;
  // The chord lasts 0.2 s into the next bar while that bar's pad fades in, so the harmony changes
  // without a gap.
  t.amp = amp, t.attack = 0.15f, t.decay = 4.0f, t.length = 4 * s.beatSec + 0.2f, t.release = 0.3f;
  t.harm = {1, 0, 0.1f, 0};
  Chord(s, s.At(bar, 0), notes, t, 0);
}

Tone Bass(float amp, float decay) {
  Tone t;
  t.amp = amp, t.attack = 0.008f, t.decay = decay, t.release = 0.04f;
  t.harm = {1, 0.3f, 0.08f, 0};
  return t;
}

void Kick(Song& s, size_t at, float amp) {
  Tone t;
  t.freq = 120, t.freqEnd = 48, t.glide = 0.12f;
  t.amp = amp, t.attack = 0.002f, t.decay = 0.07f, t.length = 0.25f;
  AddTone(s.mix, at, t);
}

void Hat(Song& s, size_t at, float amp, uint32_t seed, Pan pan = {0.9f, 0.6f}) {
  Hit h;
  h.amp = amp, h.decay = 0.02f, h.length = 0.07f, h.lowpass = 0.6f, h.highpass = true, h.seed = seed;
  AddHit(s.mix, at, h, pan);
}

void Clap(Song& s, size_t at, float amp, uint32_t seed) {
  Hit h;
  h.amp = amp, h.decay = 0.06f, h.length = 0.2f, h.lowpass = 0.35f, h.highpass = true, h.seed = seed;
  AddHit(s.mix, at, h, {0.8f, 0.9f});
  Tone body;
  body.freq = 200, body.freqEnd = 160;
  body.amp = amp * 0.6f, body.attack = 0.002f, body.decay = 0.04f, body.length = 0.15f;
  AddTone(s.mix, at, body);
}

Pcm SchoolTune() {
  Song s(kSchool);
  // C  Am  F  G, twice; G at the end leads back into C at the loop.
  const std::array<int, 3> chords[4] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62}};
  const int roots[4] = {48, 45, 41, 43};
  const std::vector<std::vector<Note>> melody = {
      {{76, 1}, {79, 1}, {84, 1.5f}, {83, 0.5f}}, {{81, 1}, {76, 1}, {72, 2}},
      {{77, 1}, {81, 1}, {84, 1}, {81, 1}},       {{79, 1.5f}, {77, 0.5f}, {76, 1}, {74, 1}},
      {{76, 1}, {79, 1}, {84, 1}, {86, 1}},       {{88, 1.5f}, {86, 0.5f}, {84, 2}},
      {{81, 1}, {84, 1}, {77, 1}, {81, 1}},       {{79, 2}, {77, 1}, {74, 1}},
  };
  // The pitch of 0 is never heard: Melody sets freq for each note.
  Tone bell = Bell(0, 0.3f, 0.4f, 0.5f);
  Melody(s, melody, bell, {0.75f, 1.0f});
  uint32_t seed = 1;
  for (int bar = 0; bar < kSchool.bars; ++bar) {
    int c = bar % 4;
    Pad(s, bar, chords[c], 0.035f);
    for (int beat = 0; beat < 4; ++beat) {
      Chord(s, s.At(bar, float(beat)), chords[c], Pluck(beat % 2 ? 0.05f : 0.08f, 0.12f, 0.45f), 0.012f);
      Hat(s, s.At(bar, beat + 0.5f), 0.05f, seed++);
      Hat(s, s.At(bar, float(beat)), 0.02f, seed++);
    }
    // Root, fifth (7 semitones up), root, fifth; the lengths add up to 4 beats.
    const Note bass[4] = {{roots[c], 1.5f}, {roots[c] + 7, 0.5f}, {roots[c], 1}, {roots[c] + 7, 1}};
    float beat = 0;
    for (const Note& n : bass) {
      Tone t = Bass(0.3f, 0.35f);
      t.freq = MidiHz(n.midi);
      t.length = n.beats * s.beatSec + 0.05f;
      AddTone(s.mix, s.At(bar, beat), t);
      beat += n.beats;
    }
    Kick(s, s.At(bar, 0), 0.3f);
    Kick(s, s.At(bar, 2), 0.2f);
  }
  PingPong(s.mix, 0.75f * s.beatSec, 0.22f, 0.3f);
  RemoveDc(s.mix);
  return ToPcm(s.mix, 0.5f, false);
}

Pcm FestivalTune() {
  Song s(kFestival);
  // F  C  Dm Bb | F  C  Bb C | Dm Bb F  C | Dm Bb C  C
  enum { F, C, Dm, Bb };
  // Indexed by the enum above, like roots: both must keep its order.
  const std::array<int, 3> chords[4] = {{57, 60, 65}, {55, 60, 64}, {57, 62, 65}, {58, 62, 65}};
  const int roots[4] = {41, 36, 38, 34};
  const int progression[16] = {F, C, Dm, Bb, F, C, Bb, C, Dm, Bb, F, C, Dm, Bb, C, C};
  const std::vector<std::vector<Note>> melody = {
      {{72, .5f}, {74, .5f}, {77, 1}, {76, .5f}, {77, .5f}, {81, 1}},
      {{79, 1}, {76, .5f}, {72, .5f}, {76, 1}, {79, 1}},
      {{77, .5f}, {76, .5f}, {74, 1}, {81, 1}, {77, 1}},
      {{74, 1.5f}, {72, .5f}, {70, 1}, {74, 1}},
      {{72, .5f}, {74, .5f}, {77, 1}, {76, .5f}, {77, .5f}, {84, 1}},
      {{84, .5f}, {81, .5f}, {79, 1}, {76, 1}, {79, 1}},
      {{77, 1}, {74, .5f}, {77, .5f}, {82, 1}, {81, 1}},
      {{79, 2}, {0, 1}, {72, .5f}, {74, .5f}},
      {{77, 1}, {81, 1}, {86, 1.5f}, {84, .5f}},
      {{82, 1}, {81, .5f}, {79, .5f}, {77, 2}},
      {{81, .5f}, {79, .5f}, {77, .5f}, {79, .5f}, {81, 1}, {84, 1}},
      {{79, 3}, {76, 1}},
      {{77, 1}, {81, 1}, {86, 1.5f}, {84, .5f}},
      {{82, .5f}, {84, .5f}, {86, 1}, {82, 1}, {77, 1}},
      {{79, .5f}, {81, .5f}, {79, .5f}, {76, .5f}, {72, 1}, {76, 1}},
      {{79, 2}, {76, .5f}, {74, .5f}, {72, .5f}, {74, .5f}},
  };
  Tone lead = Bell(0, 0.26f, 0.28f, 0.3f);
  lead.harm = {1, 0.25f, 0.22f, 0.08f};
  Melody(s, melody, lead, {0.8f, 1.0f});
  // A glockenspiel an octave up doubles the second half.
  std::vector<std::vector<Note>> upper(8, std::vector<Note>{{0, 4}});
  // Eight bars of rest stand in front so that bars 9 to 16 of the melody keep their places.
  upper.insert(upper.end(), melody.begin() + 8, melody.end());
  Melody(s, upper, Bell(0, 0.07f, 0.15f, 0.2f), {1.0f, 0.6f}, 12);
  uint32_t seed = 100;
  for (int bar = 0; bar < kFestival.bars; ++bar) {
    int c = progression[bar];
    Pad(s, bar, chords[c], 0.03f);
    for (int beat = 0; beat < 4; ++beat) {
      // Off-beat chord stabs keep it bouncing.
      Chord(s, s.At(bar, beat + 0.5f), chords[c], Pluck(0.06f, 0.07f, 0.25f), 0.006f);
      Kick(s, s.At(bar, float(beat)), beat % 2 ? 0.26f : 0.32f);
      if (beat % 2) Clap(s, s.At(bar, float(beat)), 0.1f, seed++);
      // Four hats a beat; the one on the half beat is loudest, and they alternate between the
      // sides.
      for (int q = 0; q < 4; ++q)
        Hat(s, s.At(bar, beat + 0.25f * q), q == 2 ? 0.06f : 0.025f, seed++, q % 2 ? Pan{0.9f, 0.5f} : Pan{0.6f, 0.9f});
      for (int e = 0; e < 2; ++e) {
        Tone t = Bass(0.28f, 0.16f);
        // Two notes a beat jump between the root and its octave: 41 then 53 under F.
        t.freq = MidiHz(roots[c] + (e ? 12 : 0));
        t.length = 0.5f * s.beatSec + 0.03f;
        AddTone(s.mix, s.At(bar, beat + 0.5f * e), t);
      }
    }
  }
  PingPong(s.mix, 0.75f * s.beatSec, 0.18f, 0.35f);
  RemoveDc(s.mix);
  return ToPcm(s.mix, 0.5f, false);
}

}  // namespace

int EffectIndex(std::string_view kind) {
  for (size_t i = 0; i < kEffectKinds.size(); ++i)
    if (kEffectKinds[i] == kind) return int(i);
  return -1;
}

std::string_view EffectKindName(int number) {
  return number >= 0 && number < int(kEffectKinds.size()) ? kEffectKinds[number] : std::string_view{};
}

// The two names are also spelled out in TuneSeconds and Tune, so a new tune has to be added here
// and in both of those.
bool IsTune(std::string_view name) { return name == kTunes[0] || name == kTunes[1]; }

double TuneSeconds(std::string_view name) {
  if (name == "school") return double(kSchool.Frames()) / kSampleRate;
  if (name == "festival") return double(kFestival.Frames()) / kSampleRate;
  return 0;
}

Pcm Effect(std::string_view kind) {
  int i = EffectIndex(kind);
  return i < 0 ? Pcm{} : MakeEffect(i);
}

Pcm Tune(std::string_view name) {
  if (name == "school") return SchoolTune();
  if (name == "festival") return FestivalTune();
  return {};
}

}  // namespace Synth
