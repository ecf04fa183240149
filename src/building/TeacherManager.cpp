/*
 * Runs the staff room by turning the managed class's teacher levels and graduate counts into four
 * card states. UpdateGUI redraws the cards through CardFor, and TeacherButtonClick remembers the
 * chosen teacher in tNum and opens the fitting popup. HirePrice and Getteacher then act on tNum,
 * so a click has to come before them. Getteacher leaves the hiring itself to ClassManager and
 * reads the lists back to learn the outcome.
 */
#include "building/TeacherManager.h"

#include <algorithm>

#include "achievements/AchievementManagerV.h"
#include "building/ClassManager.h"
#include "building/ClassPanels.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Widgets.h"
#include "round/MainGameManager.h"

using namespace classpanel;
using UI = TotalTextManager::UITexts;

namespace {
// A corrupt save may hold any number; the panel reads the nearest valid one.
int Teachers(int v) { return std::clamp(v, 0, TeacherManager::kTeachers); }

void Dress(SkeletonAnimation* sg, int type, int teacher) {
  if (sg && MainGameManager::THIS) MainGameManager::THIS->SetSkin(sg, type, teacher);
}

void ShowFigure(SkeletonAnimation* sg, bool on) {
  if (sg) sg->gameObject->SetActive(on);
}

// Names lie in blocks of five per type, with the teacher number as offset: type 2, teacher 3 reads
// entry 13. Outside the table the name is empty.
std::string TeacherName(int type, int teacher) {
  const TotalTextManager* tm = TotalTextManager::THIS;
  const int kind = type * 5 + teacher;
  if (!tm || kind < 0 || kind >= static_cast<int>(tm->chiken_namestrings.size())) return "";
  return tm->chiken_namestrings[static_cast<size_t>(kind)];
}

// Teachers 1 to 4 have their prices in columns 3 to 6 of the type's row, hence teacher + 2.
float HireFeathers(int type, int teacher) {
  if (type < 0 || type >= ClassManager::kTypes || teacher < 1 || teacher > TeacherManager::kTeachers) return 0;
  return ClassManager::class_furniture_teacher[static_cast<size_t>(type)][static_cast<size_t>(teacher + 2)];
}
}  // namespace

void TeacherManager::OnEnable() {
  Listen(Events::TeacherData, &TeacherManager::UpdateGUI);
  Listen(Events::ESCKEY, &TeacherManager::ESCkey);
  // While the card figures are not filled in yet, the first draw is left to Start.
  if (buttonSGs[0]) UpdateGUI();
}

void TeacherManager::Start() { UpdateGUI(); }

// Row order matters, since the assigned teacher must win over the later tests. With H = 2, N = 1
// and graduates of every grade, the cards read Now, Ready, Can, Cant: card 2 equals H and is the
// next to hire, while card 3 lies beyond it.
TeacherManager::Card TeacherManager::CardFor(bool hasGraduates, int i, int N, int H, int G) {
  const int k = i + 1;
  // Rows that leave the button as it was are made usable: the panel serves
  // every class, so "as it was" would be the last class's state.
  if (!hasGraduates) return {Mark::Cant, true, i == 0};
  if (k == N) return {Mark::Now, true, true};
  if (H < i) return {Mark::Cant, false, G > 0};
  // The mark says no, yet the card stays usable so that a click can open the popup explaining the
  // conditions.
  if (G < 1) return {Mark::Cant, true, false};
  return {i == H ? Mark::Can : Mark::Ready, true, true};
}

void TeacherManager::UpdateGUI(GameObject*, EventParam) {
  const int f = ManagedFloor();
  if (f < 0) return;
  const ClassManager* cm = ClassManager::THIS;
  const int t = cm->floorType[f];
  const int H = Teachers(cm->floorTotalTeacherlv[f]);
  const int N = Teachers(cm->floorNowTeacherlv[f]);
  Set(titleName, ClassName(t) + " " + Ui(UI::교무실));
  if (nowDes) {
    nowDes->gameObject->SetActive(H >= 1);
    // H is clamped to 4, so the effect texts read here are entries 16 to 19.
    if (H >= 1) Set(nowDes, ClassManager::class_teacherLvText[static_cast<size_t>(H + 15)]);
  }
  const bool has = AchievementManagerV::HasType(t);
  for (int i = 0; i < kTeachers; ++i) {
    const int k = i + 1;
    Dress(buttonSGs[i], t, k);
    const Card c = CardFor(has, i, N, H, AchievementManagerV::Graduates(t, k));
    Show(nowTeacher[i], c.mark == Mark::Now);
    Show(readyTeacher[i], c.mark == Mark::Ready);
    Show(cantTeacher[i], c.mark == Mark::Cant);
    Show(canTeacher[i], c.mark == Mark::Can);
    if (teacherbuttons[i]) {
      teacherbuttons[i]->interactable = c.usable;
      teacherbuttons[i]->gameObject->SetActive(true);
    }
    ShowFigure(buttonSGs[i], c.figure);
    Show(unknownFigures[i], !c.figure);
    Set(buttonNames[i], c.figure ? TeacherName(t, k) : "?");
    if (canPrices[i]) Set(canPrices[i], NumberText(HireFeathers(t, k)));
  }
}

void TeacherManager::ESCkey(GameObject*, EventParam) {
  for (GameObject* p : {needPopup, getTeacherpopup, pickTeacherpopup})
    if (p && p->activeSelf()) {
      p->SetActive(false);
      return;
    }
  gameObject->SetActive(false);
}

void TeacherManager::TeacherButtonClick(int i) {
  const int f = ManagedFloor();
  if (f < 0 || i < 1 || i > kTeachers) return;
  const ClassManager* cm = ClassManager::THIS;
  // Stored before the popup opens, because the popup's buttons carry no teacher number of their
  // own.
  tNum = i;
  const int t = cm->floorType[f];
  const int H = Teachers(cm->floorTotalTeacherlv[f]);
  if (i == Teachers(cm->floorNowTeacherlv[f])) return;
  const std::string name = TeacherName(t, i);
  // Teacher i needs a graduate of grade i and all earlier teachers hired. Teachers 1 to 3 also
  // need furniture level i: level 2 admits teacher 2 but not 3. CardFor does not weigh furniture,
  // so a Can card may still lead to the need popup.
  if (AchievementManagerV::HasType(t) && AchievementManagerV::Graduates(t, i) > 0 && H >= i - 1 &&
      (i > 3 || cm->floorFurniturelv[f] >= i)) {
    // Past the test above, i is at most H + 1: exactly that means a paid hire, anything lower is
    // already hired and only gets assigned.
    if (i == H + 1) {
      Set(gett_name, name);
      Set(gett_des, Ui(UI::선생고용조건));
      Set(gett_price, Ui(UI::선생고용가격) + NumberText(HireFeathers(t, i)));
      Dress(gett_SG, t, i);
      Show(getTeacherpopup, true);
    } else {
      Set(pick_name, name);
      Dress(pick_SG, t, i);
      Show(pickTeacherpopup, true);
    }
    return;
  }
  Set(need_name, name);
  Set(need_des, Ui(UI::선생고용조건));
  Dress(need_SG, t, i);
  Show(needPopup, true);
}

// Before any click tNum is 0, which also counts as hired and gives -1.
float TeacherManager::HirePrice() const {
  const int f = ManagedFloor();
  if (f < 0 || tNum <= Teachers(ClassManager::THIS->floorTotalTeacherlv[f])) return -1;
  return HireFeathers(ClassManager::THIS->floorType[f], tNum);
}

// Serves both the hire and the assign popup. SelectTeacher's effect is judged by whether tNum has
// become the assigned teacher.
void TeacherManager::Getteacher() {
  ClassManager* cm = ClassManager::THIS;
  if (!cm || tNum < 1) return;
  cm->SelectTeacher(tNum);
  const int f = ManagedFloor();
  if (f < 0 || cm->floorNowTeacherlv[f] != tNum) return;  // refused: the popup stays to say why
  Show(getTeacherpopup, false);
  Show(pickTeacherpopup, false);
}
