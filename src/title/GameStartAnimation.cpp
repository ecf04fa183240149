/*
 * Plays the class-start banner each time its object is enabled. OnEnable hides the figure,
 * PlayNextFrame shows and starts it a frame later, and the animation's completion leads to
 * Offthis, which closes the banner.
 */
#include "title/GameStartAnimation.h"

#include "art/SkeletonNames.h"
#include "platform/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "title/TutorialManager.h"

std::string GameStartAnimation::AnimationFor(Language language) {
  return "class_start" + std::string(SkeletonNames::LanguageSuffix(language));
}

void GameStartAnimation::OnEnable() {
  if (SG) SG->color = Color::Clear();  // nothing shows until the banner starts
  StartRoutine(PlayNextFrame());
}

Routine GameStartAnimation::PlayNextFrame() {
  co_await NextFrame{};
  if (!SG) co_return;
  SG->color = Color::White();
  SG->SetAnimation(AnimationFor(Locale::language()), false);
  SG->onComplete = [this](const std::string& name) { Offthis(name); };
}

void GameStartAnimation::Offthis(const std::string&) {
  gameObject->SetActive(false);
  TutorialManager* tm = TutorialManager::THIS;
  if (tm && tm->nowIntuto) {
    // Cleared first, so a later semester's banner does not open step 07 again.
    tm->nowIntuto = false;
    if (tm->tutorial_gamePaenl07) tm->tutorial_gamePaenl07->SetActive(true);
  }
}
