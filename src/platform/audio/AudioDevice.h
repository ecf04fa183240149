// Sound output: one-shot effects by kind name and one tune at a time.
//
// Contract:
// - AudioDevice::current() is always usable: a silent device until SetCurrent
//   installs another. SetCurrent does not take ownership; a device that is
//   destroyed while installed uninstalls itself.
// - PlayEffect(kind): kinds are Synth::kEffectKinds, case-sensitive. An unknown
//   kind logs one warning (once per name and device) and plays nothing; so
//   does an unknown tune name. While effects are muted nothing plays.
//   Effects overlap; when every effect voice is busy the new one is dropped.
// - PlayMusic(name, loop): a tune replaces the one playing, but asking for the
//   tune already playing leaves it running (no restart). Without `loop` it
//   plays once and IsMusicPlaying() turns false when it ends.
// - Effect(kind) is the game's way to play an effect: it plays on current()
//   while effects are enabled (the player's sound switch, which the settings
//   set) and does nothing for "". The switch is the service's, not a device's:
//   it holds across SetCurrent.
// - Muting music stops the tune and ignores PlayMusic until unmuted;
//   unmuting does not restart anything, the caller decides what to play.
// - Main thread only.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class AudioDevice {
 public:
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  virtual ~AudioDevice();

  void PlayEffect(std::string_view kind);
  void PlayMusic(std::string_view name, bool loop);
  void StopMusic();
  bool IsMusicPlaying() const { return !tune_.empty() && TunePlaying(); }
  // The tune playing now, or "" when none is.
  std::string_view CurrentMusic() const { return IsMusicPlaying() ? std::string_view(tune_) : std::string_view{}; }

  void SetEffectsMuted(bool muted) { effectsMuted_ = muted; }
  void SetMusicMuted(bool muted);
  bool effectsMuted() const { return effectsMuted_; }
  bool musicMuted() const { return musicMuted_; }

  static void Effect(std::string_view kind);
  static void SetEffectsEnabled(bool on) { effectsEnabled_ = on; }
  static bool effectsEnabled() { return effectsEnabled_; }

  static AudioDevice& current();
  static void SetCurrent(AudioDevice* device);  // nullptr restores the silent device

 protected:
  // Called only for known names and when not muted.
  virtual void StartEffect(int kind) = 0;
  virtual void StartTune(std::string_view name, bool loop) = 0;
  virtual void HaltTune() = 0;
  virtual bool TunePlaying() const = 0;

 private:
  void ReportUnknown(std::string_view what, std::string_view name);
  bool effectsMuted_ = false;
  bool musicMuted_ = false;
  std::string tune_;
  std::set<std::string, std::less<>> reported_;
  static inline AudioDevice* current_ = nullptr;
  static inline bool effectsEnabled_ = true;
};

// Headless: nothing sounds, what would have sounded is recorded. A one-shot
// tune ends once Time::unscaledTime has passed its length.
class NullAudioDevice : public AudioDevice {
 public:
  const std::vector<std::string>& effectsPlayed() const { return effects_; }
  const std::vector<std::string>& tunesStarted() const { return tunes_; }
  void ClearRecord() { effects_.clear(), tunes_.clear(); }

 protected:
  void StartEffect(int kind) override;
  void StartTune(std::string_view name, bool loop) override;
  void HaltTune() override { playing_ = false; }
  bool TunePlaying() const override;

 private:
  std::vector<std::string> effects_;
  std::vector<std::string> tunes_;
  bool playing_ = false;
  bool loop_ = false;
  double startedAt_ = 0;
  double length_ = 0;
};

// SDL_mixer output. Every sound is synthesised when the device opens; tunes
// play as looping chunks on a reserved mixer channel.
class SdlAudioDevice : public AudioDevice {
 public:
  // nullptr (and one log line) when no audio device can be opened; the game
  // then runs silent on the null device.
  static std::unique_ptr<SdlAudioDevice> Open();
  ~SdlAudioDevice() override;
  // Wall time the synthesis took when opening, in milliseconds.
  double synthesisMs() const { return synthesisMs_; }

 protected:
  void StartEffect(int kind) override;
  void StartTune(std::string_view name, bool loop) override;
  void HaltTune() override;
  bool TunePlaying() const override;

 private:
  struct Sound;
  SdlAudioDevice();
  std::vector<Sound> effects_;
  std::vector<Sound> tunes_;  // in Synth::kTunes order
  bool ownsSubsystem_ = false;
  double synthesisMs_ = 0;
};
