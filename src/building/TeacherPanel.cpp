/*
 * Lists the four homeroom teachers of the managed class with their state and price, and handles
 * hiring or assigning straight from the list. Refresh and TeacherButtonClick both rely on MayHire,
 * so what a row shows and what a press does follow the same rule. The class lists are read afresh
 * each time and no selection is kept between calls.
 */
#include "building/TeacherPanel.h"

#include "achievements/AchievementManagerV.h"
#include "building/ClassManager.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Widgets.h"
#include "round/InitScript.h"
#include "ui/ShortNotice.h"

void TeacherPanel::OnEnable() {
  Listen(Events::TeacherData, &TeacherPanel::Refresh);
  // The price colour depends on the feather balance, so a change of balance needs a redraw too.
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
    // Five names per type: type 1, teacher 4 is entry 9.
    const int kind = t * 5 + k;
    if (names[k - 1])
      names[k - 1]->text = kind < static_cast<int>(tm->chiken_namestrings.size()) ? tm->chiken_namestrings[kind] : "";
    Button* b = buttons[k - 1];
    Text* a = actions[k - 1];
    const bool hired = cm->floorTotalTeacherlv[f] >= k;
    const bool hire = MayHire(k);
    const float price = ClassManager::class_furniture_teacher[t][k + 2];
    // Only a teacher who may be hired now can be too dear; a blocked one is greyed without the red
    // text.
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

// Only the very next teacher passes: with one hired, k = 2 does and 3 does not. Besides the
// graduate and furniture rules, the class's floorlv must be at least 12.
bool TeacherPanel::MayHire(int k) const {
  const ClassManager* cm = ClassManager::THIS;
  const int f = cm ? cm->ManagedFloorIndex() : -1;
  if (f < 0 || k < 1 || k > 4) return false;
  const int t = cm->floorType[f];
  return cm->floorTotalTeacherlv[f] + 1 == k && cm->floorlv[f] >= 12 && AchievementManagerV::Graduates(t, k) > 0 &&
         (k > 3 || cm->floorFurniturelv[f] >= k);
}

// The order of checks matters. Hired teachers are handled first, so assigning never meets the hire
// rule or the price; then the rule is tested, and the price last.
void TeacherPanel::TeacherButtonClick(int k) {
  ClassManager* cm = ClassManager::THIS;
  const int f = cm ? cm->ManagedFloorIndex() : -1;
  if (f < 0 || k == cm->floorNowTeacherlv[f]) return;
  if (cm->floorTotalTeacherlv[f] >= k) {
    cm->SelectTeacher(k);  // already hired: assigning is free
    return;
  }
  if (!MayHire(k)) {
    // With a graduate of this grade present, some other condition is unmet, so the general
    // conditions are shown instead.
    ShortNotice::Show(AchievementManagerV::Graduates(cm->floorType[f], k) > 0 ? TotalTextManager::UITexts::선생고용조건
                                                                              : ShortNotice::kNeedsGraduate);
    return;
  }
  const float price = ClassManager::class_furniture_teacher[cm->floorType[f]][k + 2];
  // Tested before SelectTeacher so that a shortage is answered with a notice.
  if (InitScript::THIS && InitScript::THIS->feather < price) {
    ShortNotice::Show(ShortNotice::kShortOfFeathers);
    return;
  }
  cm->SelectTeacher(k);
}
