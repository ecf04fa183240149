/*
 * Each component here reacts to a frame, an event or its own activation and adjusts scene objects
 * it was handed from outside. The layout stacks the upper school on the highest active storey,
 * sets the camera range and then scrolls within it. Purchase and finishing events leave a storey
 * index behind, and a later layout pass does the scrolling once that storey is in place. The
 * teacher panel reads the managed floor from ClassManager, and its drawing and its presses share
 * MayHire, so the offer shown and the answer to a press follow one rule.
 */
#include "scene/SchoolParts.h"

#include <algorithm>
#include <charconv>

#include "achievements/AchievementManagerV.h"
#include "app/StateDump.h"
#include "building/ClassManager.h"
#include "building/ClassPanels.h"
#include "building/Floor.h"
#include "core/EventManager.h"
#include "core/InitScript.h"
#include "core/MainGameManager.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/render/Graphic.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Widgets.h"
#include "ui/InfoPopupManager.h"

void StoreyLook::Update() {
  if (!floor || !room) return;
  const int t = floor->classType();
  // shownType_ starts at -2, so a floor whose type is -1 still counts as a change on the first
  // pass. An emptied sprite name is filled again even when the type is the same.
  if (t == shownType_ && !room->sprite.empty()) return;  // name the picture only when the class changes
  shownType_ = t;
  room->sprite = t < 0 ? "building_site" : "room_" + std::to_string(t);
}

void SchoolLayout::Update() {
  float top = firstStoreyY;
  int highest = -1;
  // Inactive storeys add no height. With floor 1 alone at y 600 the top is 600 + 520 = 1120; with
  // none active it stays at firstStoreyY and highest stays -1.
  for (size_t i = 0; i < storeys.size(); ++i)
    if (storeys[i] && storeys[i]->activeSelf()) {
      top = std::max(top, storeys[i]->transform.localPosition.y + storeyHeight);
      highest = static_cast<int>(i);
    }
  top_ = top;
  // The site a finished storey opens is shown like a bought storey.
  if (siteFrom_ != kNoSite && highest > siteFrom_ && bought_ < 0) {
    // The highest storey has risen past the index noted at finishing time, so it is the new site.
    // Clearing the note makes this happen once, and a purchase already waiting in bought_ goes
    // first.
    bought_ = highest;
    siteFrom_ = kNoSite;
  }
  highest_ = highest;
  if (heaven) heaven->transform.localPosition.y = top;
  if (graduationArea) graduationArea->transform.localPosition.y = top + 500;
  if (roof) roof->transform.localPosition.y = top + 500 + 600;
  if (Camera::main) {
    // Low enough that the egg sits above the bottom controls.
    Camera::main->minY = shopFloor && shopFloor->activeSelf() ? -560 : -330;
    // 500, 600 and 300 are the heights of heaven, graduation area and roof. With top at 1120 the
    // limit is 1120 + 1400 - 1920 + 200 = 800, which leaves 200 units free above the roof.
    Camera::main->maxY = std::max(Camera::main->minY, top + 500 + 600 + 300 - 1920 + 200);
    Camera::main->ScrollBy(0);  // keep it inside a range that just shrank
  }
  // The index waits until its storey is active, because the event can come before the storey is
  // shown. Scrolling after maxY is set lets the view reach a storey that has just raised the top.
  if (bought_ >= 0 && bought_ < static_cast<int>(storeys.size()) && storeys[bought_] &&
      storeys[bought_]->activeSelf()) {
    const float y = storeys[bought_]->transform.localPosition.y;
    Reveal(y, y + storeyHeight);
    bought_ = -1;
  }
  KeepEggClear();
}

void SchoolLayout::OnEnable() {
  Listen(Events::AddFloor, &SchoolLayout::Bought);
  Listen(Events::InstantGUI, &SchoolLayout::Finishing);
  Listen(Events::ReadyToNextRound, &SchoolLayout::Finishing);
}

// Only a finished storey opens a site; storeys shown while the school loads stay where they are.
void SchoolLayout::Finishing(GameObject*, EventParam) { siteFrom_ = highest_; }

void SchoolLayout::Bought(GameObject*, EventParam param) {
  if (!param) return;
  int type = -1;
  const auto [p, ec] = std::from_chars(param->data(), param->data() + param->size(), type);
  // storeys begins at floor 1, so the type is already the index: type 3 is floor 4, storeys[3].
  // Text that is not a number leaves bought_ as it was.
  if (ec == std::errc() && type >= 0) bought_ = type;  // class type n is built on storey n + 1
  siteFrom_ = kNoSite;
}

void SchoolLayout::Reveal(float bottom, float top) {
  if (!Camera::main) return;
  const float y = Camera::main->gameObject->transform.localPosition.y;
  float to = y;
  if (top - to > RenderSystem::kCanvasHeight - hudTop) to = top - (RenderSystem::kCanvasHeight - hudTop);
  // Tested last, so a range taller than the free band keeps its lower edge in view. With the
  // camera at 1000 and a bottom of 1120, the 120 between them is less than hudBottom 200, so the
  // camera goes to 920.
  if (bottom - to < hudBottom) to = bottom - hudBottom;
  Camera::main->ScrollBy(to - y);
}

void SchoolLayout::KeepEggClear() {
  const MainGameManager* g = MainGameManager::THIS;
  if (!egg || !Camera::main || !g || !g->nowInGame || Input::pointerHeld || !egg->activeInHierarchy()) return;
  const Button* b = egg->GetComponent<Button>();
  if (!b) return;
  const Rect r = RenderSystem::CanvasRect(egg, b->size);
  // The controls float over the view, so the egg is clear only above them or off the screen below.
  const float up = hudBottom - r.y, down = r.y + r.h;
  if (up <= 0 || down <= 0) return;
  // A share of the distance per frame gives the easing, and the extra unit below carries the egg
  // past the edge instead of creeping towards it.
  const float step = std::max(0.05f, std::min(1.0f, 12 * Time::unscaledDeltaTime));
  Camera::main->ScrollBy((up <= down ? -(up + 1) : down + 1) * step);
}

void AutoHide::OnEnable() { StartRoutine(HideLater()); }

Routine AutoHide::HideLater() {
  co_await WaitForSecondsRealtime{seconds};
  gameObject->SetActive(false);
}

void SpawnerRestart::OnEnable() { Listen(Events::GameStart, &SpawnerRestart::Restart); }

void SpawnerRestart::Restart(GameObject*, EventParam) {
  if (!spawner) return;
  // An object that is already active gets no new enable, so it has to go off before it comes on.
  spawner->SetActive(false);
  spawner->SetActive(true);
}

void TeacherPanel::OnEnable() {
  Listen(Events::TeacherData, &TeacherPanel::Refresh);
  Listen(Events::FeatherAmountChanged, &TeacherPanel::Refresh);
  Listen(Events::ESCKEY, &TeacherPanel::ESCkey);
  Refresh();
}

void TeacherPanel::ESCkey(GameObject*, EventParam) { gameObject->SetActive(false); }

void TeacherPanel::Refresh(GameObject*, EventParam) {
  const ClassManager* cm = ClassManager::THIS;
  const TotalTextManager* tm = TotalTextManager::THIS;
  const int f = cm ? cm->ManagedFloorIndex() : -1;
  if (f < 0 || !tm) return;
  using UI = TotalTextManager::UITexts;
  const int t = cm->floorType[f];
  if (title) title->text = tm->ReturnUIstring(UI::담임);
  for (int k = 1; k <= 4; ++k) {
    // Names lie in blocks of five per class type, and slot 0 of a block is passed over: type 2,
    // teacher 3 reads entry 13.
    const int kind = t * 5 + k;
    if (names[k - 1])
      names[k - 1]->text = kind < static_cast<int>(tm->chiken_namestrings.size()) ? tm->chiken_namestrings[kind] : "";
    Button* b = buttons[k - 1];
    Text* a = actions[k - 1];
    const bool hired = cm->floorTotalTeacherlv[f] >= k;
    const bool hire = MayHire(k);
    const float price = ClassManager::class_furniture_teacher[t][k + 2];
    const bool tooDear = hire && InitScript::THIS && InitScript::THIS->feather < price;
    // Refused presses still answer (why not), so only the assigned teacher is not pressable.
    if (b) b->interactable = cm->floorNowTeacherlv[f] != k;
    if (auto* face = b ? b->gameObject->GetComponent<Image>() : nullptr)
      face->color = hired || (hire && !tooDear) ? Color::White() : Color(0.62f, 0.62f, 0.62f, 0.9f);
    if (!a) continue;
    a->color = tooDear ? Color::Rgb(0xc0392b) : Color::Rgb(0x4a3220);
    if (hired)
      a->text = tm->ReturnUIstring(cm->floorNowTeacherlv[f] == k ? UI::적용중 : UI::담임지정);
    else if (hire)
      a->text = tm->ReturnUIstring(UI::담임고용) + " " + NumberText(price);
    else
      a->text = tm->ReturnUIstring(UI::고용불가);
  }
}

bool TeacherPanel::MayHire(int k) const {
  const ClassManager* cm = ClassManager::THIS;
  const int f = cm ? cm->ManagedFloorIndex() : -1;
  if (f < 0 || k < 1 || k > 4) return false;
  const int t = cm->floorType[f];
  // With two teachers hired, k = 3 is the one candidate; it needs class level 12, a grade-3
  // graduate and furniture level 3.
  return cm->floorTotalTeacherlv[f] + 1 == k && cm->floorlv[f] >= 12 && AchievementManagerV::Graduates(t, k) > 0 &&
         (k > 3 || cm->floorFurniturelv[f] >= k);
}

void TeacherPanel::TeacherButtonClick(int k) {
  ClassManager* cm = ClassManager::THIS;
  const int f = cm ? cm->ManagedFloorIndex() : -1;
  // The order of the tests matters: a hired teacher is assigned before MayHire is asked, since
  // MayHire refuses those already hired.
  if (f < 0 || k == cm->floorNowTeacherlv[f]) return;
  if (cm->floorTotalTeacherlv[f] >= k) {
    cm->SelectTeacher(k);  // already hired: assigning is free
    return;
  }
  if (!MayHire(k)) {
    ShortNotice::Show(AchievementManagerV::Graduates(cm->floorType[f], k) > 0 ? TotalTextManager::UITexts::선생고용조건
                                                                              : ShortNotice::kNeedsGraduate);
    return;
  }
  const float price = ClassManager::class_furniture_teacher[cm->floorType[f]][k + 2];
  if (InitScript::THIS && InitScript::THIS->feather < price) {
    ShortNotice::Show(ShortNotice::kShortOfFeathers);
    return;
  }
  cm->SelectTeacher(k);
}
