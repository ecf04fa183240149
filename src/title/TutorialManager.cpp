#include "title/TutorialManager.h"

#include <algorithm>

#include "building/ClassManager.h"
#include "building/Floor.h"
#include "building/FloorsManager.h"
#include "chicks/ChickController.h"
#include "core/PrefArrays.h"
#include "core/TotalTextManager.h"
#include "hud/ShowingText.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "round/InitScript.h"

namespace {
constexpr const char* kEndKey = "FirstStartTutorial_End";
constexpr float kSlow = 0.1f;

bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

void SetActive(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// The pictures and labels of `from`'s subtree under `to`; `pairs` keeps them in step later.
void CopyLooks(const GameObject* from, GameObject* to, std::vector<std::pair<Graphic*, Graphic*>>& pairs) {
  for (const auto& c : from->components()) {
    if (auto* img = ComponentCast<Image>(c.get())) {
      auto* i = to->AddComponent<Image>();
      pairs.emplace_back(img, i);
      i->sprite = img->sprite;
      i->shape = img->shape;
      i->cornerRadius = img->cornerRadius;
      i->fillMethod = img->fillMethod;
      i->fillAmount = img->fillAmount;
      i->fillFromEnd = img->fillFromEnd;
      i->size = img->size;
      i->color = img->color;
      i->SetEnabled(img->enabled());
    } else if (auto* txt = ComponentCast<Text>(c.get())) {
      auto* t = to->AddComponent<Text>();
      pairs.emplace_back(txt, t);
      t->text = txt->text;
      t->style = txt->style;
      t->size = txt->size;
      t->color = txt->color;
    }
  }
  for (const auto& child : from->children()) {
    if (!child->activeSelf()) continue;
    GameObject* c = to->AddChild(child->name);
    c->transform = child->transform;
    CopyLooks(child.get(), c, pairs);
  }
}

// The copy's press is the step's (the real control's, unless the step asks first).
class HighlightButton : public Button {
 public:
  TutorialStep* step = nullptr;
  void Click() override {
    if (step) step->Press();
  }
};
}  // namespace

// ---- TutorialManager

void TutorialManager::Awake() {
  if (THIS && THIS != this) {
    Scene::Destroy(gameObject);
    return;
  }
  THIS = this;
}

void TutorialManager::Start() {
  if (THIS != this) return;
  const int classes = InitScript::THIS ? InitScript::THIS->totalclass : 0;
  if (PrefArrays::GetBool(kEndKey, false) || classes > 0) {
    Scene::Destroy(gameObject);
    return;
  }
  ReportMissingTexts();
  SetActive(tutorial_gamePaenl00, true);
  EventManager::StartListening(Events::PopupAppear, this, &TutorialManager::Tuto8Start);
  EventManager::StartListening(Events::AllGraduated, this, &TutorialManager::Tuto9Start);
  listening8_ = listening9_ = true;
}

void TutorialManager::Update() {
  if (!skipButton) return;
  // Skip sits on the top edge of the text of the step on screen, away from what the step points at.
  const TutorialStep* step = ActiveStep();
  GameObject* bubble = step ? step->gameObject->Find("Bubble") : nullptr;
  if (skipButton->activeSelf() != (bubble != nullptr)) skipButton->SetActive(bubble != nullptr);
  if (!bubble) return;
  const Vec3 b = bubble->position();
  skipButton->transform.localPosition = {b.x + 270, b.y + 190, 0};
}

void TutorialManager::OnDestroy() {
  if (listening8_) EventManager::StopListening(Events::PopupAppear, this, &TutorialManager::Tuto8Start);
  if (listening9_) EventManager::StopListening(Events::AllGraduated, this, &TutorialManager::Tuto9Start);
  if (THIS == this) THIS = nullptr;
}

void TutorialManager::ReportMissingTexts() const {
  const TotalTextManager* texts = TotalTextManager::THIS;
  if (!texts) return;
  std::vector<ShowingText_Tutorial*> labels;
  gameObject->GetComponentsInChildren(labels, true);
  std::vector<int> missing;
  for (const ShowingText_Tutorial* l : labels)
    if (texts->ReturnTutorialstring(l->uiText).empty() &&
        std::find(missing.begin(), missing.end(), l->uiText) == missing.end())
      missing.push_back(l->uiText);
  if (missing.empty()) return;
  std::sort(missing.begin(), missing.end());
  std::string lines;
  for (int n : missing) lines += (lines.empty() ? "" : ", ") + std::to_string(n);
  Log::Warning("Tutorial: the tutorial table has no text for lines " + lines + "; their labels stay empty");
}

std::array<GameObject*, 19> TutorialManager::Panels() const {
  return {tutorial_gamePaenl00, tutorial_gamePaenl01, tutorial_gamePaenl02, tutorial_gamePaenl03,
          tutorial_gamePaenl04, tutorial_gamePaenl05, tutorial_gamePaenl06, tutorial_gamePaenl06_1,
          tutorial_gamePaenl07, tutorial_gamePaenl08, tutorial_gamePaenl09, tutorial_gamePaenl09_1,
          tutorial_gamePaenl10, tutorial_gamePaenl11, tutorial_gamePaenl12, tutorial_gamePaenl13,
          tutorial_gamePaenl14, tutorial_gamePaenl15, tutorial_gamePaenl16};
}

TutorialStep* TutorialManager::ActiveStep() const {
  // The front-most: step 08 may open over step 07's note.
  const auto panels = Panels();
  for (auto it = panels.rbegin(); it != panels.rend(); ++it)
    if (Shown(*it))
      if (auto* s = (*it)->GetComponent<TutorialStep>()) return s;
  return nullptr;
}

void TutorialManager::Tuto8Start(GameObject* obj, EventParam) {
  popup = false;
  if (auto* step = tutorial_gamePaenl08 ? tutorial_gamePaenl08->GetComponent<TutorialStep>() : nullptr) {
    step->button = obj;
    tutorial_gamePaenl08->SetActive(true);
  }
  EventManager::StopListening(Events::PopupAppear, this, &TutorialManager::Tuto8Start);
  listening8_ = false;
}

void TutorialManager::Tuto9Start(GameObject*, EventParam) {
  SetActive(tutorial_gamePaenl09, true);
  EventManager::StopListening(Events::AllGraduated, this, &TutorialManager::Tuto9Start);
  listening9_ = false;
}

void TutorialManager::TutoSkip() {
  {
    PrefsStore::Transaction tx;
    PrefArrays::SetBool(kEndKey, true);
  }
  // The real egg or chick goes home before the panel over it is deactivated, or it would be switched off with it.
  if (TutorialStep* step = ActiveStep()) step->Release();
  gameObject->SetActive(false);
  Scene::Destroy(gameObject);
}

// ---- TutorialStep

void TutorialStep::OnEnable() {
  pointed_ = false;
  Subscribe();
  if (point_ == Point::AtActivation) {
    MakeCopy();
    pointed_ = true;
  } else if (point_ != Point::None) {
    StartRoutine(RunTutoOn());
  }
}

void TutorialStep::OnDisable() { Release(); }

void TutorialStep::Release() {
  PutBack();
  if (copy_) {
    Scene::Destroy(copy_);
    copy_ = nullptr;
  }
  original_ = nullptr;
  copyButton_ = nullptr;
  looks_.clear();
  pointed_ = false;
}

void TutorialStep::Update() {
  if (Over()) {
    End();
    return;
  }
  Follow();
}

Routine TutorialStep::RunTutoOn() {
  co_await NextFrame{};  // the panel has been drawn once
  co_await WaitUntil([this] { return Shown(button); });
  TutoOn();
}

void TutorialStep::TutoOn() {
  pointed_ = true;
  if (point_ == Point::MoveByTutoOn)
    MoveButton();
  else
    MakeCopy();
}

void TutorialStep::Disappaer(GameObject*, EventParam) { End(); }

void TutorialStep::Press() {
  if (original_ && original_->IsInteractable()) original_->Click();
}

void TutorialStep::Then(GameObject* next) {
  Release();  // before the panel goes, so what it moved is not switched off with it
  gameObject->SetActive(false);
  SetActive(next, true);
}

void TutorialStep::MakeCopy() {
  if (!button || copy_) return;
  // A control of the school off the screen: bring it into view first, as for a tap.
  if (!RenderSystem::IsScreenSpace(button) && Camera::main) {
    const float y = RenderSystem::CanvasTransform(button).Apply({0, 0}).y;
    if (y < 320 || y > 1700) Camera::main->ScrollBy(y - 900);
  }
  original_ = button->GetComponent<Button>();
  copy_ = gameObject->AddChild(button->name);
  looks_.clear();
  CopyLooks(button, copy_, looks_);
  auto* b = copy_->AddComponent<HighlightButton>();
  b->step = this;
  if (original_) b->size = original_->size;
  copyButton_ = b;
  if (secondChild_) {
    copy_->SetSiblingIndex(1);
  }
  Follow();
}

void TutorialStep::Follow() {
  if (!copy_ || !button) return;
  const bool on = Shown(button);
  if (copy_->activeSelf() != on) copy_->SetActive(on);
  if (!on) return;
  const Affine at = RenderSystem::CanvasTransform(button);
  const Vec2 c = at.Apply({0, 0});
  const Rect unit = RenderSystem::CanvasRect(button, {1, 1});
  copy_->transform.localPosition = {c.x, c.y, copy_->transform.localPosition.z};
  copy_->transform.localScale = {unit.w, unit.h, 1};
  if (copyButton_ && original_) copyButton_->interactable = original_->interactable;
  // Labels filled or prices greyed after the copy was made show on it too.
  for (auto [from, to] : looks_) {
    to->color = from->color;
    if (auto* t = ComponentCast<Text>(from)) static_cast<Text*>(to)->text = t->text;
    if (auto* i = ComponentCast<Image>(from)) {
      auto* j = static_cast<Image*>(to);
      j->sprite = i->sprite;
      j->fillAmount = i->fillAmount;
    }
  }
  PlaceBubble(c.y);
}

void TutorialStep::PlaceBubble(float targetY) {
  // The text goes where it does not cover what the step points at.
  if (!bubble_) bubble_ = gameObject->Find("Bubble");
  if (bubble_ && bubbleFollows_) bubble_->transform.localPosition.y = targetY > 1000 ? 430 : 1560;
}

void TutorialStep::MoveButton() {
  if (!button || moved_) return;
  parenttemp = button->parent();
  index = button->SiblingIndex();
  localposi = button->transform.localPosition;
  scaletemp_ = button->transform.localScale;
  const Vec2 c = RenderSystem::CanvasTransform(button).Apply({0, 0});
  const Vec3 s = button->lossyScale();
  // Over the panel its contacts would meet the school at screen coordinates; they rest until it is back.
  resting_.clear();
  button->GetComponentsInChildren(resting_);
  for (Collider2D* col : resting_) col->SetEnabled(false);
  button->SetParent(gameObject);
  button->transform.localPosition = {c.x, c.y, localposi.z};
  button->transform.localScale = s;
  moved_ = true;
  PlaceBubble(c.y);
}

void TutorialStep::PutBack() {
  if (!moved_ || !button) return;
  moved_ = false;
  button->SetParent(parenttemp);
  if (index >= 0) button->SetSiblingIndex(index);
  button->transform.localPosition = localposi;
  button->transform.localScale = scaletemp_;
  for (Collider2D* col : resting_) col->SetEnabled(true);
  resting_.clear();
}

// ---- the steps, in the order they run

void Tutorial_game00::Subscribe() { Listen(Events::ClassManagerOpen, &Tutorial_game00::Disappaer); }
GameObject* Tutorial_game00::Next() const { return M() ? M()->tutorial_gamePaenl01 : nullptr; }

void Tutorial_game01::Subscribe() { Listen(Events::AddFloor, &Tutorial_game01::Disappaer); }
GameObject* Tutorial_game01::Next() const { return M() ? M()->tutorial_gamePaenl02 : nullptr; }

void Tutorial_game02::Subscribe() { Listen(Events::ClassManagerOpen, &Tutorial_game02::Disappaer); }
GameObject* Tutorial_game02::Next() const { return M() ? M()->tutorial_gamePaenl03 : nullptr; }
void Tutorial_game02::TutoOn() {
  TutorialStep::TutoOn();
  Tuto교실on();
}
void Tutorial_game02::Tuto교실on() {
  if (!f1img) return;
  const FloorsManager* fm = FloorsManager::THIS;
  const Floor* first = fm && !fm->nowCompleted.empty() ? fm->nowCompleted.front() : nullptr;
  if (!first) return;
  f1img->gameObject->SetActive(true);
  // The storey's middle; its origin is its bottom left corner.
  const Vec2 c = RenderSystem::CanvasTransform(first->gameObject).Apply({f1img->size.x / 2, f1img->size.y / 2});
  // The mark's parent is the step panel, at the canvas origin.
  f1img->gameObject->transform.localPosition = {c.x, c.y, 0};
}

bool Tutorial_game03::Over() const {
  const ClassManager* cm = ClassManager::THIS;
  return cm && Shown(cm->ClassLVPanel);
}
GameObject* Tutorial_game03::Next() const { return M() ? M()->tutorial_gamePaenl04 : nullptr; }

void Tutorial_game04::Subscribe() { Listen(Events::LvUpClass, &Tutorial_game04::Disappaer); }
GameObject* Tutorial_game04::Next() const { return M() ? M()->tutorial_gamePaenl05 : nullptr; }

bool Tutorial_game05::Over() const {
  const ClassManager* cm = ClassManager::THIS;
  return cm && cm->ClassLVPanel && !Shown(cm->ClassLVPanel);
}
GameObject* Tutorial_game05::Next() const { return M() ? M()->tutorial_gamePaenl06 : nullptr; }

bool Tutorial_game06::Over() const { return Shown(startPanel); }
void Tutorial_game06::Press() {
  // The management window of the steps before still covers the school; the question replaces it.
  if (ClassManager::THIS) SetActive(ClassManager::THIS->ClassManagePanel, false);
  SetActive(startPanel, true);
}
GameObject* Tutorial_game06::Next() const { return M() ? M()->tutorial_gamePaenl06_1 : nullptr; }
void Tutorial_game06::Disappaer(GameObject*, EventParam) {
  Release();
  gameObject->SetActive(false);
  if (M()) M()->nowIntuto = true;
}

void Tutorial_game06_1::Subscribe() { Listen(Events::GameStart, &Tutorial_game06_1::Disappaer); }
void Tutorial_game06_1::Disappaer(GameObject*, EventParam) {
  // Step 07 opens when the class-start banner has played.
  gameObject->SetActive(false);
  if (M()) M()->nowIntuto = true;
}

void Tutorial_game07::Subscribe() { Listen(Events::SpawnOneChick, &Tutorial_game07::Disappaer); }
void Tutorial_game07::Disappaer(GameObject*, EventParam) {
  // The first hatch: the egg goes home and the note stays until it is tapped away.
  if (nextPanel && nextPanel->activeSelf()) return;
  Release();
  SetActive(nextPanel, true);
}
void Tutorial_game07::OnDisable() {
  TutorialStep::OnDisable();
  SetActive(nextPanel, false);
  // The next question popup comes at once and opens step 08, unless one opened it already
  // while the note was up: then nothing would clear the flag and every popup check would succeed.
  if (M() && M()->waitingForPopup()) M()->popup = true;
}

void Tutorial_game08::Subscribe() { Listen(Events::PopupClicked, &Tutorial_game08::Disappaer); }
void Tutorial_game08::OnEnable() {
  t = Time::timeScale;
  Time::timeScale = kSlow;
  gameSet_ = false;
  TutorialStep::OnEnable();
}
void Tutorial_game08::Update() {
  // The game set the scale itself (a speed-up that ended): that is the value to return to.
  if (Time::timeScale != kSlow) {
    gameSet_ = true;
    gameSetTo_ = Time::timeScale;
    Time::timeScale = kSlow;
  }
  TutorialStep::Update();
}
void Tutorial_game08::OnDisable() {
  TutorialStep::OnDisable();
  Time::timeScale = gameSet_ ? gameSetTo_ : t;
}
bool Tutorial_game08::Over() const {
  // A popup that went by itself before its tap ends the step too, or the game would stay slow.
  if (!pointing() || !button) return false;
  const auto* cc = button->GetComponent<ChickController>();
  return cc && cc->randomPopup && !cc->randomPopup->activeSelf();
}

bool Tutorial_game09::Over() const { return Shown(endPanel); }
void Tutorial_game09::Press() { SetActive(endPanel, true); }
GameObject* Tutorial_game09::Next() const { return M() ? M()->tutorial_gamePaenl09_1 : nullptr; }
void Tutorial_game09::Disappaer(GameObject*, EventParam) { Then(M() ? M()->tutorial_gamePaenl10 : nullptr); }

void Tutorial_game09_1::Subscribe() { Listen(Events::Graduation, &Tutorial_game09_1::Disappaer); }
GameObject* Tutorial_game09_1::Next() const { return M() ? M()->tutorial_gamePaenl10 : nullptr; }

void Tutorial_game10::Subscribe() { Listen(Events::ShowGradutaionInfo_floor, &Tutorial_game10::Disappaer); }
GameObject* Tutorial_game10::Next() const { return M() ? M()->tutorial_gamePaenl11 : nullptr; }

void Tutorial_game11::Subscribe() { Listen(Events::ReadyToNextRound, &Tutorial_game11::Disappaer); }
GameObject* Tutorial_game11::Next() const { return M() ? M()->tutorial_gamePaenl12 : nullptr; }

void Tutorial_game12::Subscribe() { Listen(Events::ClassManagerOpen, &Tutorial_game12::Disappaer); }
GameObject* Tutorial_game12::Next() const { return M() ? M()->tutorial_gamePaenl13 : nullptr; }

void Tutorial_game13::Subscribe() { Listen(Events::AddFloor, &Tutorial_game13::Disappaer); }
GameObject* Tutorial_game13::Next() const { return M() ? M()->tutorial_gamePaenl14 : nullptr; }

void Tutorial_game14::Subscribe() { Listen(Events::InfoOpen, &Tutorial_game14::Disappaer); }
GameObject* Tutorial_game14::Next() const { return M() ? M()->tutorial_gamePaenl15 : nullptr; }

void Tutorial_game15::Subscribe() { Listen(Events::InstantGUI, &Tutorial_game15::Disappaer); }
GameObject* Tutorial_game15::Next() const { return M() ? M()->tutorial_gamePaenl16 : nullptr; }

void Tutorial_game16::TutoOn() {
  if (M()) M()->gameObject->SetActive(false);  // nothing is moved in step 16
}
void Tutorial_game16::OnDisable() {
  TutorialStep::OnDisable();
  if (M()) M()->popup = false;
  PrefsStore::Transaction tx;
  PrefArrays::SetBool(kEndKey, true);
}
