/*
 * Passes named effects and two tunes to the audio device. The first instance to wake becomes THIS,
 * hooks button clicks and starts the school tune; Start then stops it if the saved switch says
 * muted. A festival event hands the music to FestivalTune, a routine that waits until its tune is
 * no longer playing and then brings the school tune back.
 */
#include "ui/SoundManager.h"

#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Synth.h"
#include "platform/ui/Button.h"
#include "ui/SoundMaker.h"

void SoundManager::Awake() {
  if (THIS && THIS != this) {
    Scene::Destroy(gameObject);
    return;
  }
  THIS = this;
  if (!gameObject->parent()) scene()->DontDestroyOnLoad(gameObject);
  Button::onAnyClick = [](Button& b) {
    const SoundMaker* m = b.gameObject->GetComponent<SoundMaker>();
    // A SoundMaker with panel or onEvent set leaves the click with the ordinary button sound; a
    // plain one of type -1 yields an empty name.
    Play(ReturnClip(m && !m->panel && !m->onEvent ? m->type : button));
  };
  AudioDevice::current().PlayMusic(bgm, true);
}

void SoundManager::OnDestroy() {
  // A discarded duplicate stops here, leaving the live instance's click hook in place.
  if (THIS != this) return;
  THIS = nullptr;
  Button::onAnyClick = nullptr;
}

void SoundManager::OnEnable() { Listen(Events::Festival, &SoundManager::FestivalStart); }

void SoundManager::Start() {
  if (PrefsStore::current().GetInt("MusicMuted", 0) == 1) {
    musicMute = true;
    StopMusic();
  }
  if (PrefsStore::current().GetInt("SoundMuted", 0) == 1) soundMute = true;
}

std::string SoundManager::ReturnClip(int kind) {
  if (kind < 0 || kind >= static_cast<int>(Synth::kEffectKinds.size())) return {};
  return std::string(Synth::kEffectKinds[kind]);
}

void SoundManager::SoundEffect(std::string_view clip) {
  if (clip.empty() || soundMute) return;
  PlaySound(clip);
}

void SoundManager::PlaySound(std::string_view kind) { AudioDevice::Effect(kind); }

void SoundManager::StopMusic() {
  // The festival tune is its own source: only the school tune stops here.
  if (AudioDevice::current().CurrentMusic() == bgm) AudioDevice::current().StopMusic();
}
void SoundManager::PlayMusic() { AudioDevice::current().PlayMusic(bgm, true); }

void SoundManager::FestivalStart(GameObject*, EventParam param) {
  if (!param || *param != "true") return;
  if (PrefsStore::current().GetInt("MusicMuted", 0) == 1) return;
  StartRoutine(FestivalTune());
}

Routine SoundManager::FestivalTune() {
  AudioDevice::current().StopMusic();
  AudioDevice::current().PlayMusic(festivalBGM, false);
  co_await WaitUntil([this] { return AudioDevice::current().CurrentMusic() != festivalBGM; });
  // Read after the wait, so a musicMute set during the festival tune keeps the school tune from
  // returning.
  if (!musicMute) PlayMusic();
}
