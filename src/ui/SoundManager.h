// The game's sounds: the school tune, the festival tune and the table of
// eleven effect kinds. Effects themselves are the audio service's
// (AudioDevice::Effect), which the settings switch off; soundMute and
// musicMute mirror the player's switches. Lives for the whole run (the
// first instance).
//
// Contract: SoundEffect of a kind outside the table does nothing; nothing
// plays while soundMute; the school tune stops while musicMute.
#pragma once
#include <string>
#include <string_view>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/audio/AudioDevice.h"

class SoundManager : public Component {
 public:
  static inline SoundManager* THIS = nullptr;
  enum Soundtype {
    button,
    panelopen,
    panelclose,
    popupclick,
    graduate,
    fallingfeather,
    levelup,
    popupappear,
    walksound,
    clickEffect,
    stamp
  };

  bool soundMute = false;
  bool musicMute = false;
  std::string bgm = "school";
  std::string festivalBGM = "festival";

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void SoundEffect(std::string_view clip);
  static std::string ReturnClip(int kind);  // "" for a number outside the table
  void StopMusic();
  void PlayMusic();
  void FestivalStart(GameObject* obj, EventParam param);
  // A kind by name, from anywhere: the audio service, unless sound is off.
  static void Play(std::string_view kind) { AudioDevice::Effect(kind); }

 protected:
  virtual void PlaySound(std::string_view kind);

 private:
  Routine FestivalTune();
};
