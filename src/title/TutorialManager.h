// The first-run tutorial: its controller on the tutorial root and the family
// of its 19 step components, which only exist together and so share this
// file. A step is a panel over the game that points at one control; the
// player uses that control for real and the step ends on what the game then
// reports (an event, or a watched panel opening or closing), opening the next.
//
// Contract:
// - The root's first activation: with "FirstStartTutorial_End" stored or a
//   class built the root is destroyed; else step 00 opens and Tuto8Start /
//   Tuto9Start listen to "PopupAppear" / "AllGraduated" until each ran once.
// - Pointing ("highlight"): a copy of the step's `button` (its pictures, labels
//   and a button that clicks the real one) goes under the step panel, over
//   its overlay, at the control's screen position, and follows it there; the
//   overlay takes every other tap. Steps 07 and 08 move the real object under
//   the panel instead and put it back (parent, sibling index, local position).
// - While step 08 is active the time scale is 0.1; its end restores the scale
//   saved at its start, or, when the game set the scale itself meanwhile (a
//   speed-up that ended), the scale the game set.
// - Step 16's deactivation and TutoSkip store "FirstStartTutorial_End" = 1,
//   each in one commit; TutoSkip destroys the root at once.
// - While the root is active (Running) the back key, the shop button and the
//   automatic start switch do nothing; while `popup` is set every popup check
//   of a walking chick shows a popup.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class Button;
class Collider2D;
class Graphic;
class Image;
class TutorialStep;

class TutorialManager : public Component {
 public:
  static inline TutorialManager* THIS = nullptr;
  // Set when the tutorial's semester has started: the end of the class-start
  // banner then opens step 07.
  bool nowIntuto = false;
  bool popup = false;
  GameObject* tutorial_gamePaenl00 = nullptr;
  GameObject* tutorial_gamePaenl01 = nullptr;
  GameObject* tutorial_gamePaenl02 = nullptr;
  GameObject* tutorial_gamePaenl03 = nullptr;
  GameObject* tutorial_gamePaenl04 = nullptr;
  GameObject* tutorial_gamePaenl05 = nullptr;
  GameObject* tutorial_gamePaenl06 = nullptr;
  GameObject* tutorial_gamePaenl06_1 = nullptr;
  GameObject* tutorial_gamePaenl07 = nullptr;
  GameObject* tutorial_gamePaenl08 = nullptr;
  GameObject* tutorial_gamePaenl09 = nullptr;
  GameObject* tutorial_gamePaenl09_1 = nullptr;
  GameObject* tutorial_gamePaenl10 = nullptr;
  GameObject* tutorial_gamePaenl11 = nullptr;
  GameObject* tutorial_gamePaenl12 = nullptr;
  GameObject* tutorial_gamePaenl13 = nullptr;
  GameObject* tutorial_gamePaenl14 = nullptr;
  GameObject* tutorial_gamePaenl15 = nullptr;
  GameObject* tutorial_gamePaenl16 = nullptr;

  GameObject* skipButton = nullptr;  // shown by the text of the active step

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Tuto8Start(GameObject* obj, EventParam param);
  void Tuto9Start(GameObject* obj, EventParam param);
  void TutoSkip();

  static bool Running() { return THIS && THIS->gameObject->activeInHierarchy(); }
  // Step 08 is still to come (Tuto8Start has not run yet).
  bool waitingForPopup() const { return listening8_; }
  // The 19 panels in their order (00 … 06, 06_1, 07 … 09, 09_1, 10 … 16).
  std::array<GameObject*, 19> Panels() const;
  // The front-most step whose panel is active, or nullptr.
  TutorialStep* ActiveStep() const;

 private:
  void ReportMissingTexts() const;
  bool listening8_ = false, listening9_ = false;
};

// What every step has: the control it points at and how it points.
class TutorialStep : public Component {
 public:
  GameObject* button = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Ends the step (an event handler, or bound to a button where noted).
  virtual void Disappaer(GameObject* obj = nullptr, EventParam param = std::nullopt);
  // Points at `button`; run by the panel once it has been shown.
  virtual void TutoOn();
  // A tap on the highlighted copy: the real control's tap.
  virtual void Press();

  // The highlighted copy while there is one.
  GameObject* highlight() const { return copy_; }
  // True once TutoOn has run (or the step points at activation).
  bool pointing() const { return pointed_; }
  // The real control that is under the panel now (steps 07 and 08).
  GameObject* moved() const { return moved_ ? button : nullptr; }
  // Drops the copy and puts the moved control back; call before deactivating the panel.
  void Release();

 protected:
  enum class Point { None, AtActivation, ByTutoOn, MoveByTutoOn };
  Point point_ = Point::ByTutoOn;
  bool secondChild_ = false;
  bool bubbleFollows_ = true;  // the text moves away from the control pointed at
  virtual void Subscribe() {}
  // A watched panel says the step is over (looked at every frame).
  virtual bool Over() const { return false; }
  // The panel opened when the step ends (nullptr: none).
  virtual GameObject* Next() const { return nullptr; }
  // Deactivates this step and activates `next` (nullptr: none).
  void Then(GameObject* next);
  // The step's own end: deactivates it and opens Next().
  void End() { Then(Next()); }
  static TutorialManager* M() { return TutorialManager::THIS; }

  // The real control's place before the move (steps 07 and 08).
  GameObject* parenttemp = nullptr;
  int index = -1;
  Vec3 localposi;

 private:
  Routine RunTutoOn();
  void MakeCopy();
  void Follow();
  void MoveButton();
  void PutBack();
  void PlaceBubble(float targetY);
  GameObject* copy_ = nullptr;
  GameObject* bubble_ = nullptr;
  std::vector<std::pair<Graphic*, Graphic*>> looks_;  // (the control's, the copy's)
  Button* original_ = nullptr;
  Button* copyButton_ = nullptr;
  Vec3 scaletemp_{1, 1, 1};
  std::vector<Collider2D*> resting_;  // the moved object's contacts, off while it is over the panel
  bool moved_ = false;
  bool pointed_ = false;
};

class Tutorial_game00 : public TutorialStep {
  void Subscribe() override;
  GameObject* Next() const override;
};
class Tutorial_game01 : public TutorialStep {
  void Subscribe() override;
  GameObject* Next() const override;
};
class Tutorial_game02 : public TutorialStep {
 public:
  Image* f1img = nullptr;
  void TutoOn() override;
  void Tuto교실on();

 private:
  void Subscribe() override;
  GameObject* Next() const override;
};
class Tutorial_game03 : public TutorialStep {
 public:
  Tutorial_game03() {
    point_ = Point::AtActivation;
    secondChild_ = true;
  }

 private:
  bool Over() const override;
  GameObject* Next() const override;
};
class Tutorial_game04 : public TutorialStep {
  void Subscribe() override;
  GameObject* Next() const override;
};
class Tutorial_game05 : public TutorialStep {
 public:
  Tutorial_game05() { secondChild_ = true; }

 private:
  bool Over() const override;
  GameObject* Next() const override;
};
class Tutorial_game06 : public TutorialStep {
 public:
  GameObject* startPanel = nullptr;
  Tutorial_game06() { point_ = Point::AtActivation; }
  // The start asks first, in the tutorial's start confirmation.
  void Press() override;
  // The exit bound to a button: the semester starts without step 06_1.
  void Disappaer(GameObject* obj = nullptr, EventParam param = std::nullopt) override;

 private:
  bool Over() const override;
  GameObject* Next() const override;
};
class Tutorial_game06_1 : public TutorialStep {
 public:
  Tutorial_game06_1() { point_ = Point::AtActivation; }
  void Disappaer(GameObject* obj = nullptr, EventParam param = std::nullopt) override;

 private:
  void Subscribe() override;
};
class Tutorial_game07 : public TutorialStep {
 public:
  GameObject* nextPanel = nullptr;
  Tutorial_game07() { point_ = Point::MoveByTutoOn; }
  void Disappaer(GameObject* obj = nullptr, EventParam param = std::nullopt) override;
  void OnDisable() override;

 private:
  void Subscribe() override;
};
class Tutorial_game08 : public TutorialStep {
 public:
  float t = 1;  // the time scale before the step
  Tutorial_game08() { point_ = Point::MoveByTutoOn; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Subscribe() override;
  bool Over() const override;
  bool gameSet_ = false;  // the game changed the scale during the step
  float gameSetTo_ = 1;   // to this
};
class Tutorial_game09 : public TutorialStep {
 public:
  GameObject* endPanel = nullptr;
  // The end asks first, in the tutorial's end confirmation.
  void Press() override;
  // The exit bound to a button: straight to step 10.
  void Disappaer(GameObject* obj = nullptr, EventParam param = std::nullopt) override;

 private:
  bool Over() const override;
  GameObject* Next() const override;
};
class Tutorial_game09_1 : public TutorialStep {
 public:
  Tutorial_game09_1() { point_ = Point::AtActivation; }

 private:
  void Subscribe() override;
  GameObject* Next() const override;
};
class Tutorial_game10 : public TutorialStep {
  void Subscribe() override;
  GameObject* Next() const override;
};
class Tutorial_game11 : public TutorialStep {
  void Subscribe() override;
  GameObject* Next() const override;
};
class Tutorial_game12 : public TutorialStep {
  void Subscribe() override;
  GameObject* Next() const override;
};
class Tutorial_game13 : public TutorialStep {
 public:
  Tutorial_game13() { point_ = Point::AtActivation; }

 private:
  void Subscribe() override;
  GameObject* Next() const override;
};
class Tutorial_game14 : public TutorialStep {
  void Subscribe() override;
  GameObject* Next() const override;
};
class Tutorial_game15 : public TutorialStep {
 public:
  Tutorial_game15() { point_ = Point::AtActivation; }

 private:
  void Subscribe() override;
  GameObject* Next() const override;
};
class Tutorial_game16 : public TutorialStep {
 public:
  Tutorial_game16() { point_ = Point::None; }
  // The last tap: the whole tutorial closes.
  void TutoOn() override;
  void OnDisable() override;
};
