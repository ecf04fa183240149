#include "building/ClassPanels.h"

#include <cmath>
#include <cstdio>

#include "building/ClassManager.h"
#include "building/Floor.h"
#include "core/InitScript.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/Time.h"
#include "platform/ui/Widgets.h"
#include "ui/InfoPopupManager.h"

namespace {
using UI = TotalTextManager::UITexts;
std::string Ui(int n) { return TotalTextManager::UIText(n); }
std::string ClassName(int i) { return TotalTextManager::ClassName(i); }
void Set(Text* t, const std::string& s) {
  if (!t) return;
  t->text = s;
  if (TotalTextManager::THIS) t->style.font = TotalTextManager::THIS->나눔고딕;
}
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
int ManagedFloor() { return ClassManager::THIS ? ClassManager::THIS->ManagedFloorIndex() : -1; }

void TintAll(GameObject* o, float alpha) {
  std::vector<Graphic*> gs;
  o->GetComponentsInChildren(gs, true);
  for (Graphic* g : gs)
    if (!dynamic_cast<Text*>(g) && !dynamic_cast<Button*>(g)) g->color = Color(1, 1, 1, alpha);
}
}  // namespace

// Everything a class panel shows changes only through these.
template <class T>
void ListenToClasses(T* panel, void (T::*refresh)(GameObject*, EventParam)) {
  for (EventName e : {Events::LvUpClass, Events::ClassSpeedLvUp, Events::TeacherData, Events::InstantGUI,
                      Events::HeartAmountChanged, Events::FeatherAmountChanged})
    panel->Listen(e, refresh);
}

void PriceButton::OnEnable() {
  ListenToClasses(this, &PriceButton::Refresh);
  Refresh();
}

bool PriceButton::Short() const {
  const float p = price ? price() : -1;
  if (p < 0 || !InitScript::THIS) return false;
  return (feathers ? InitScript::THIS->feather : InitScript::THIS->heart) < p;
}

void PriceButton::Refresh(GameObject*, EventParam) {
  const bool tooDear = Short();
  if (face) face->color = tooDear ? Color(0.62f, 0.62f, 0.62f, 0.9f) : Color::White();
  if (cost) cost->color = tooDear ? Color::Rgb(0xc0392b) : Color::Rgb(0x4a3220);
}

void PriceButton::Press() {
  if (Short()) {
    ShortNotice::Show(feathers ? ShortNotice::kShortOfFeathers : ShortNotice::kShortOfHearts);
    return;
  }
  if (buy) buy();
}

void BlockTeacherClassPanel::OnEnable() {
  Listen(Events::ESCKEY, &BlockTeacherClassPanel::ESCkey);
  ListenToClasses(this, &BlockTeacherClassPanel::Refresh);
  Refresh();
}

void BlockTeacherClassPanel::Refresh(GameObject*, EventParam) {
  const int f = ManagedFloor();
  if (f < 0) return;
  const ClassManager* cm = ClassManager::THIS;
  Set(nowclassName, ClassName(f));
  const bool canTeach = cm->floorlv[f] >= 12;
  if (teacherbutton) teacherbutton->interactable = canTeach;
  Show(textObj, !canTeach);
  const Floor* fl = cm->nowFloor;
  Show(classal, fl && fl->classAlarm);
  Show(teacheral, fl && !fl->classAlarm && fl->teacherAlarm);
}

void BlockTeacherClassPanel::ESCkey(GameObject*, EventParam) { gameObject->SetActive(false); }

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
    if (lv % 3 == 2) {
      Show(furnitureblockText, false);
      showOn = true;
    } else {
      Show(furnitureblockText, true);
      Set(furnitureLvtext, Ui(UI::다음가구레벨) + std::to_string((lv / 3 + 1) * 3));
      showOn = false;
    }
  } else {
    Set(nowLv, Ui(UI::레벨맥스));
    Set(cost, Ui(UI::레벨맥스));
    if (lvupButton) lvupButton->interactable = false;
    Show(furnitureblockText, false);
    if (furn < 5) {
      Show(specialButton, true);
      showOn = true;
    } else {
      showOn = false;
      Show(specialPanel, false);
    }
  }
  StopRoutine(blink_);
  for (GameObject* o : furniturelist) Show(o, false);
  for (GameObject* o : fullSettingfurnitureList) Show(o, false);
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

void SpecialFurnitureSetting::OnEnable() {
  const int f = ManagedFloor();
  const auto* tm = TotalTextManager::THIS;
  if (f >= 0 && tm && f < static_cast<int>(tm->class_specialFurnitureNames.size()))
    Set(title, tm->class_specialFurnitureNames[f]);
  Set(des, Ui(UI::스페셜가구설명));
}

void NewClassOpen::OnEnable() {
  Listen(Events::ESCKEY, &NewClassOpen::ESCkey);
  const int n = PrefsStore::current().GetInt("NextClassType", 0);
  const bool known = n >= 0 && n < ClassManager::kTypes;
  Set(totalChickens, known ? FillNumber(Ui(UI::공사기간), ClassManager::class_completeTime[n]) : "");
  const float price = ClassManager::THIS ? ClassManager::THIS->NewClassPrice() : -1;
  Set(cost, price >= 0 ? NumberText(price) : Ui(UI::레벨맥스));
  if (Bg && known && n < static_cast<int>(bgs.size())) Bg->sprite = bgs[n];
  for (size_t i = 0; i < furnitures.size(); ++i) Show(furnitures[i], static_cast<int>(i) == n);
  Set(title, known ? ClassName(n) : "");
}

void NewClassOpen::ESCkey(GameObject*, EventParam) { gameObject->SetActive(false); }

void InstantCompletePanel::OnEnable() {
  if (!floor || !ClassManager::THIS) return;
  const int g = floor->nowFloorNum - 1;
  Set(title, ClassName(g));
  const auto& costs = ClassManager::THIS->instantCompleteCost;
  Set(costText, g >= 0 && g < static_cast<int>(costs.size()) ? NumberText(costs[g]) : "");
}

void InstantCompletePanel::InstantComplete() {
  if (!floor || !ClassManager::THIS || !InitScript::THIS) return;
  const int g = floor->nowFloorNum - 1;
  const auto& costs = ClassManager::THIS->instantCompleteCost;
  const int t = floor->classType();
  if (g < 0 || g >= static_cast<int>(costs.size()) || t < 0) return;
  const float T = ClassManager::class_completeTime[t];
  const std::string key = floor->CompletedKey();
  // A storey that is already finished is not paid for again.
  if (T <= static_cast<float>(PrefsStore::current().GetInt(key, 0))) {
    gameObject->SetActive(false);
    return;
  }
  if (!InitScript::THIS->SpendFeather(costs[g])) {
    gameObject->SetActive(false);
    return;
  }
  PrefsStore::current().SetInt(key, static_cast<int>(T));
  EventManager::TriggerEvent(Events::InstantGUI);
  gameObject->SetActive(false);
}
