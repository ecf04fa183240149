/*
 * Shows what the next level of the managed class costs and brings, and previews the furniture
 * piece that comes next. UpdateGUI reads ClassManager's lists afresh on showing and after each
 * level or speed event. Its level branch leaves the answer in showOn, which then decides whether a
 * piece is previewed. Blink pulses that piece until the next refresh stops it.
 */
#include "building/ClassLvUp.h"

#include <algorithm>

#include "building/ClassManager.h"
#include "building/ClassPanels.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Widgets.h"

using namespace classpanel;

namespace {
using UI = TotalTextManager::UITexts;

// Sets plain white with the given alpha on inactive children too, replacing their own colours;
// texts and buttons keep theirs.
void TintAll(GameObject* o, float alpha) {
  std::vector<Graphic*> gs;
  o->GetComponentsInChildren(gs, true);
  for (Graphic* g : gs)
    if (!dynamic_cast<Text*>(g) && !dynamic_cast<Button*>(g)) g->color = Color(1, 1, 1, alpha);
}
}  // namespace

void ClassLvUp::OnEnable() {
  Listen(Events::LvUpClass, &ClassLvUp::UpdateGUI);
  Listen(Events::ClassSpeedLvUp, &ClassLvUp::UpdateGUI);
  Listen(Events::ESCKEY, &ClassLvUp::ESCkey);
  UpdateGUI();
  Show(specialPanel, false);
}

void ClassLvUp::ESCkey(GameObject*, EventParam) {
  if (specialPanel && specialPanel->activeSelf())
    specialPanel->SetActive(false);
  else
    gameObject->SetActive(false);
}

void ClassLvUp::ShowSpecialList() {
  const int f = ManagedFloor();
  for (size_t i = 0; i < specialList.size(); ++i)
    if (specialList[i]) specialList[i]->SetActive(static_cast<int>(i) == f);
}

void ClassLvUp::UpdateGUI(GameObject*, EventParam) {
  const int f = ManagedFloor();
  if (f < 0) return;
  const ClassManager* cm = ClassManager::THIS;
  const int t = cm->floorType[f];
  const int lv = cm->floorlv[f];
  const int furn = cm->floorFurniturelv[f];
  Set(type, ClassName(f) + " " + Ui(UI::레벨) + std::to_string(lv));
  if (classFullimg && t < static_cast<int>(classExampleImgs.size())) classFullimg->sprite = classExampleImgs[t];
  Show(specialButton, false);
  if (lv < 12) {
    Set(nowLv, Ui(UI::레벨) + std::to_string(lv + 1));
    Set(nextLvDes, lv >= 0 && lv < static_cast<int>(ClassManager::class_teacherLvText.size())
                       ? ClassManager::class_teacherLvText[lv]
                       : "");
    Set(cost, NumberText(ClassManager::LvupCost(t, lv)));
    if (lvupButton) lvupButton->interactable = true;
    // At levels 2, 5, 8 and 11 the next purchase reaches a multiple of three, where LvUpClass adds
    // a piece, so the preview is shown.
    if (lv % 3 == 2) {
      Show(furnitureblockText, false);
      showOn = true;
    } else {
      Show(furnitureblockText, true);
      // The next multiple of three: at level 4 this is (4 / 3 + 1) * 3 = 6.
      Set(furnitureLvtext, Ui(UI::다음가구레벨) + std::to_string((lv / 3 + 1) * 3));
      showOn = false;
    }
  } else {
    Set(nowLv, Ui(UI::레벨맥스));
    Set(cost, Ui(UI::레벨맥스));
    if (lvupButton) lvupButton->interactable = false;
    Show(furnitureblockText, false);
    // From level 12 on the fifth piece is bought separately, with feathers, so the button stays
    // until five are owned.
    if (furn < 5) {
      Show(specialButton, true);
      showOn = true;
    } else {
      showOn = false;
      Show(specialPanel, false);
    }
  }
  // Stop the old blink before tinting, or it would go on fading a piece that has since been
  // bought.
  StopRoutine(blink_);
  for (GameObject* o : furniturelist) Show(o, false);
  for (GameObject* o : fullSettingfurnitureList) Show(o, false);
  // Each storey owns five consecutive entries. Storey index 2 with 3 pieces shows entries 10 to 12
  // solid and blinks entry 13.
  const size_t base = static_cast<size_t>(f) * 5;
  for (int k = 0; k < 5 && k < furn; ++k)
    if (base + k < fullSettingfurnitureList.size() && fullSettingfurnitureList[base + k]) {
      Show(fullSettingfurnitureList[base + k], true);
      TintAll(fullSettingfurnitureList[base + k], 1);
    }
  if (furn <= 4 && showOn && furn >= 0) {
    const size_t i = base + static_cast<size_t>(furn);
    if (i < furniturelist.size()) Show(furniturelist[i], true);
    if (i < fullSettingfurnitureList.size() && fullSettingfurnitureList[i]) {
      Show(fullSettingfurnitureList[i], true);
      blink_ = StartRoutine(Blink(fullSettingfurnitureList[i]));
    }
  }
}

// Alpha moves by one per second between 1 and about 0.5, so a full pulse takes about a second. The
// loop has no end of its own; UpdateGUI stops it through blink_.
Routine ClassLvUp::Blink(GameObject* target) {
  float t = 1;
  bool falling = true;
  for (;;) {
    if (falling) {
      t -= Time::deltaTime;
      if (t <= 0.5f) falling = false;
    } else {
      t = std::min(t + Time::deltaTime, 1.0f);
      if (t >= 1) falling = true;
    }
    TintAll(target, t);
    co_await NextFrame{};
  }
}
