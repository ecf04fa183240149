// The title screen and the prologue of the first start: the five story pages
// (each opens by itself when the one before has played; taps during a page do
// nothing; skip jumps to the title), the logo of the device language fading
// in, chicks walking across from both pools, the push-consent question the
// first time the title shows, and the start button.
//
// Contract:
// - At creation: with "TitlePrologue" stored the title shows at once, else
//   page 01 plays with taps blocked.
// - Each activation picks the logo by language; once the title shows it asks
//   the push question (until answered), fades the logo in and runs the two
//   chick spawners; all stop on deactivation.
// - A spawn turn takes the first inactive chick of its pool (none: nothing
//   placed), puts it on the pool's start marker, then waits 0.7 + [0, 1) s.
// - TitleClick: a player with a class (or "FirstStartTutorial") is marked
//   "FirstStartTutorial_End"; a new player gets `tutorialCanvas` when the
//   scene has one. Either way the title object itself then closes.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"

class Button;
class GameObject;
class Image;
class SkeletonAnimation;

class TitleSetting : public Component {
 public:
  static inline TitleSetting* THIS = nullptr;

  GameObject* tutorialCanvas = nullptr;
  GameObject* prologue = nullptr;
  std::array<GameObject*, 2> titles{};
  GameObject* agreePushobj = nullptr;
  GameObject* p01 = nullptr;
  SkeletonAnimation* sg01 = nullptr;
  GameObject* p02 = nullptr;
  SkeletonAnimation* sg02 = nullptr;
  GameObject* p03 = nullptr;
  SkeletonAnimation* sg03 = nullptr;
  GameObject* p04 = nullptr;
  SkeletonAnimation* sg04 = nullptr;
  GameObject* p05 = nullptr;
  SkeletonAnimation* sg05 = nullptr;
  bool blockbutton = false;
  Image* logo = nullptr;
  std::array<std::string, 2> logos{"title_logo_ko", "title_logo"};
  Button* nextbutton = nullptr;
  GameObject* nextDes = nullptr;
  std::vector<GameObject*> leftchickss;
  GameObject* leftstart = nullptr;
  std::vector<GameObject*> rightchickss;
  GameObject* rightstart = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void TitleClick();
  void PushAgreeorNot(int i);
  void PrologueButton();
  void Skipbutton();
  void Settrue(const std::string& animation);

  bool TitleShowing() const;
  // One spawn turn of a pool: the chick placed, or nullptr when all are walking.
  static GameObject* SpawnFromPool(const std::vector<GameObject*>& pool, const GameObject* start);

 private:
  void ShowTitle();
  void Attach(SkeletonAnimation* sg);
  Routine PushPrompt();
  Routine LogoFade();
  Routine SpawnChicks(const std::vector<GameObject*>* pool, const GameObject* start);
};
