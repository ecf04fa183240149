/*
 * Plays named effects and one tune at a time, either through SDL_mixer or as a silent record. The
 * base class checks names and mutes and remembers the tune, then hands the work to the virtual
 * methods of the installed device. SdlAudioDevice::Open loads the mixer library, opens the output,
 * synthesises the sounds and converts them to the output's format, so that playing one later is
 * just a channel call. The mixer's functions are reached through the table from Mixer(), which
 * must be non-null before an SDL device exists.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <future>

#include "platform/LazyLibrary.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/Synth.h"

// ---- AudioDevice -----------------------------------------------------------

AudioDevice::~AudioDevice() {
  if (current_ == this) current_ = nullptr;
}

AudioDevice& AudioDevice::current() {
  static NullAudioDevice silent;
  return current_ ? *current_ : silent;
}

void AudioDevice::SetCurrent(AudioDevice* device) { current_ = device; }

void AudioDevice::ReportUnknown(std::string_view what, std::string_view name) {
  // Once per name: a bad name on a button would otherwise log on every tap.
  if (reported_.emplace(name).second)
    Log::Warning("Unknown " + std::string(what) + " \"" + std::string(name) + "\"; playing nothing");
}

void AudioDevice::PlayEffect(std::string_view kind) {
  // The name is looked up before the mute is checked, so a wrong name is reported even while
  // muted.
  int index = Synth::EffectIndex(kind);
  if (index < 0) return ReportUnknown("sound effect", kind);
  if (!effectsMuted_) StartEffect(index);
}

void AudioDevice::Effect(std::string_view kind) {
  if (effectsEnabled_ && !kind.empty()) current().PlayEffect(kind);
}

void AudioDevice::PlayMusic(std::string_view name, bool loop) {
  if (!Synth::IsTune(name)) return ReportUnknown("tune", name);
  // A one-shot tune that has ended fails TunePlaying(), so asking for it again starts it again.
  // While muted the name is not remembered either.
  if (musicMuted_ || (name == tune_ && TunePlaying())) return;
  tune_ = name;
  StartTune(name, loop);
}

void AudioDevice::StopMusic() {
  if (!tune_.empty()) HaltTune();
  tune_.clear();
}

void AudioDevice::SetMusicMuted(bool muted) {
  musicMuted_ = muted;
  if (muted) StopMusic();
}

// ---- NullAudioDevice -------------------------------------------------------

void NullAudioDevice::StartEffect(int kind) { effects_.emplace_back(Synth::EffectKindName(kind)); }

void NullAudioDevice::StartTune(std::string_view name, bool loop) {
  tunes_.emplace_back(name);
  playing_ = true;
  loop_ = loop;
  startedAt_ = Time::unscaledTime;
  // The length comes from the tune's frame count, so nothing is synthesised here.
  length_ = Synth::TuneSeconds(name);
}

bool NullAudioDevice::TunePlaying() const {
  if (!playing_ || loop_) return playing_;
  double elapsed = Time::unscaledTime - startedAt_;
  return elapsed >= 0 && elapsed < length_;  // a clock reset also ends it
}

// ---- SdlAudioDevice --------------------------------------------------------

namespace {
constexpr int kMusicChannel = 0;  // reserved: effects never take it
constexpr int kChannels = 16;

// SDL_mixer and the codecs it pulls in load only when sound is first wanted.
#define QH_MIXER_CALLS(X)                                                                               \
  X(Mix_OpenAudio)                                                                                      \
  X(Mix_CloseAudio)                                                                                     \
  X(Mix_AllocateChannels) X(Mix_ReserveChannels) X(Mix_QuerySpec) X(Mix_QuickLoad_RAW) X(Mix_FreeChunk) \
      X(Mix_PlayChannel) X(Mix_HaltChannel) X(Mix_Playing)

// One pointer per entry of the list above. The same list yields the fields, the names to look up
// and the loads, so a new mixer call is added there once.
struct MixerCalls {
#define QH_MIXER_FIELD(f) decltype(&::f) f = nullptr;
  QH_MIXER_CALLS(QH_MIXER_FIELD)
#undef QH_MIXER_FIELD
};

const MixerCalls* Mixer() {
  // The initialiser runs once, so a library that failed to load is not tried again and later calls
  // get nullptr too.
  static const MixerCalls* calls = []() -> const MixerCalls* {
    static LazyLibrary lib({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, "sound library", "playing silently");
#define QH_MIXER_NAME(f) #f,
    if (!lib.Open({QH_MIXER_CALLS(QH_MIXER_NAME)})) return nullptr;
#undef QH_MIXER_NAME
    static MixerCalls c;
#define QH_MIXER_LOAD(f) c.f = lib.Symbol<decltype(&::f)>(#f);
    QH_MIXER_CALLS(QH_MIXER_LOAD)
#undef QH_MIXER_LOAD
    return &c;
  }();
  return calls;
}
}  // namespace

// Mix_QuickLoad_RAW does not copy, so each chunk keeps its samples here.
struct SdlAudioDevice::Sound {
  std::vector<Uint8> bytes;
  // Stays null when the sound could not be converted; such a sound keeps its place in the list but
  // plays nothing.
  Mix_Chunk* chunk = nullptr;
};

namespace {
// Converts to whatever format the mixer actually opened with.
std::vector<Uint8> ToDeviceFormat(const Synth::Pcm& pcm, int freq, Uint16 format, int channels) {
  const auto* raw = reinterpret_cast<const Uint8*>(pcm.samples.data());
  const size_t bytes = pcm.samples.size() * sizeof(int16_t);
  SDL_AudioCVT cvt;
  int needed =
      SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(pcm.channels), Synth::kSampleRate, format, Uint8(channels), freq);
  if (needed < 0) return {};
  if (needed == 0) return std::vector<Uint8>(raw, raw + bytes);
  // SDL converts in place and may need more room than the input on the way: len_mult is that
  // factor, and len_cvt below is the size really used.
  std::vector<Uint8> buf(bytes * size_t(cvt.len_mult));
  std::copy(raw, raw + bytes, buf.begin());
  cvt.buf = buf.data();
  cvt.len = int(bytes);
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  buf.resize(size_t(cvt.len_cvt));
  return buf;
}
}  // namespace

SdlAudioDevice::SdlAudioDevice() = default;

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  if (!Mixer()) return nullptr;
  bool ownsSubsystem = false;
  // If the audio subsystem is started here, this device also shuts it down; if the program had it
  // running already, it is left alone.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("No audio (") + SDL_GetError() + "); playing silently");
      return nullptr;
    }
    ownsSubsystem = true;
  }
  if (Mixer()->Mix_OpenAudio(Synth::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("No audio (") + Mix_GetError() + "); playing silently");
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> dev(new SdlAudioDevice());
  dev->ownsSubsystem_ = ownsSubsystem;
  Mixer()->Mix_AllocateChannels(kChannels);
  // Holds back channel 0, which leaves 15 of the 16 channels for effects.
  Mixer()->Mix_ReserveChannels(1);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mixer()->Mix_QuerySpec(&freq, &format, &channels);

  // The tunes take most of the time; each gets its own thread.
  auto t0 = std::chrono::steady_clock::now();
  std::vector<std::future<Synth::Pcm>> tunes;
  for (std::string_view name : Synth::kTunes)
    tunes.push_back(std::async(std::launch::async, [name] { return Synth::Tune(name); }));
  std::vector<Synth::Pcm> pcm;
  for (std::string_view kind : Synth::kEffectKinds) pcm.push_back(Synth::Effect(kind));
  // Collects the tunes in kTunes order, behind the effects, since the loop below sorts sounds by
  // index and StartEffect and StartTune look them up by it.
  for (auto& f : tunes) pcm.push_back(f.get());
  dev->synthesisMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();

  for (size_t i = 0; i < pcm.size(); ++i) {
    Sound s;
    s.bytes = ToDeviceFormat(pcm[i], freq, format, channels);
    // Moving the Sound afterwards keeps the vector's buffer where it is, so the chunk's pointer
    // stays good.
    if (!s.bytes.empty()) s.chunk = Mixer()->Mix_QuickLoad_RAW(s.bytes.data(), Uint32(s.bytes.size()));
    (i < Synth::kEffectKinds.size() ? dev->effects_ : dev->tunes_).push_back(std::move(s));
  }
  return dev;
}

SdlAudioDevice::~SdlAudioDevice() {
  // Playback stops first because the chunks point into the bytes, which are released only after
  // this body, with the members.
  Mixer()->Mix_HaltChannel(-1);
  for (auto* list : {&effects_, &tunes_})
    for (Sound& s : *list)
      if (s.chunk) Mixer()->Mix_FreeChunk(s.chunk);
  Mixer()->Mix_CloseAudio();
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::StartEffect(int kind) {
  if (Mix_Chunk* c = effects_[size_t(kind)].chunk)
    Mixer()->Mix_PlayChannel(-1, c, 0);  // -1 when all voices are busy: dropped
}

void SdlAudioDevice::StartTune(std::string_view name, bool loop) {
  for (size_t i = 0; i < Synth::kTunes.size(); ++i)
    if (Synth::kTunes[i] == name && tunes_[i].chunk)
      Mixer()->Mix_PlayChannel(kMusicChannel, tunes_[i].chunk, loop ? -1 : 0);
}

void SdlAudioDevice::HaltTune() { Mixer()->Mix_HaltChannel(kMusicChannel); }

bool SdlAudioDevice::TunePlaying() const { return Mixer()->Mix_Playing(kMusicChannel) != 0; }
