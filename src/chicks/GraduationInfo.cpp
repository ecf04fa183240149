/*
 * Presents the semester's results and leads into the next round. GraduationInfo is the panel as a
 * whole: it fills the totals, reveals the floor cards by sending ShowGradutaionInfo_floor, and
 * sends ReadyToNextRound when closed. Each GraduationInfo_floor is one card, which fills itself
 * with black figures a frame after it is enabled and colours them when the event carries "All" or
 * its own number. Counts and amounts come from MainGameManager; the panel and the cards only read
 * them.
 */
#include "chicks/GraduationInfo.h"

#include <algorithm>
#include <charconv>

#include "achievements/AchievementManagerV.h"
#include "alumni/AlumniManager.h"
#include "building/ClassManager.h"
#include "building/FloorsManager.h"
#include "chicks/NewGraduationAlram.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "round/MainGameManager.h"
#include "ui/SceneKit.h"

namespace graduation {
void SetText(Text* t, const std::string& s) {
  if (!t) return;
  t->text = s;
  kit::Font(t);
}

const std::string& UiText(int n) {
  // The function returns a reference, so the fallback has to outlive the call; a static empty
  // string does.
  static const std::string none;
  return TotalTextManager::THIS ? TotalTextManager::THIS->ReturnUIstring(n) : none;
}
}  // namespace graduation

using graduation::SetText;
using graduation::UiText;

namespace {
// The class type on floor f; the floor index itself without a class manager, -1 outside its list.
int TypeOfFloor(int f) {
  const ClassManager* cm = ClassManager::THIS;
  if (!cm) return f;
  return f >= 0 && f < static_cast<int>(cm->floorType.size()) ? cm->floorType[f] : -1;
}

// The counts per grade of the class on floor f (nullptr when unknown).
const std::vector<int>* CountsOfFloor(int f) {
  const MainGameManager* m = MainGameManager::THIS;
  if (!m) return nullptr;
  auto it = m->type_chickenAmount.find(TypeOfFloor(f));
  return it == m->type_chickenAmount.end() ? nullptr : &it->second;
}

float At(const std::vector<float>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0.0f; }

// "D등급", "Grade D", "Dランク": grades by their letter, as everywhere else in the game.
std::string GradeName(int g) {
  static constexpr char kLetters[] = "DCBAS";
  std::string s = UiText(TotalTextManager::UITexts::등급표시);
  const std::string letter(1, g >= 0 && g < 5 ? kLetters[g] : '?');
  // The letter goes where the text has "{0}"; a text without that mark gives the letter alone.
  // Grade 0 is D and grade 4 is S.
  const size_t at = s.find("{0}");
  return at == std::string::npos ? letter : s.replace(at, 3, letter);
}
}  // namespace

// ---- GraduationInfo ----

void GraduationInfo::OnEnable() {
  nowShowFloor = 0;
  // The first two buttons are offered at the start; the third replaces them in ShowClose.
  for (int i = 0; i < 3; ++i)
    if (Okbuttons[i]) Okbuttons[i]->SetActive(i < 2);
  if (floorView) floorView->SetActive(false);

  const MainGameManager* m = MainGameManager::THIS;
  const float hearts = m ? m->addheartamount : 0;
  const float feathers = m ? m->addfeatheramount : 0;
  // The share is shown beside the total and not added to it: 200 hearts with r = 0.1 read 200 and
  // + 20.
  const float r = AlumniManager::V(0);
  SetText(totalHeart, NumberText(hearts));
  SetText(totlaHeart동문회, " + " + NumberText(hearts * r));
  SetText(totalFeather, NumberText(feathers));
  SetText(totalFeather동문회, " + " + NumberText(feathers * r));

  const int completed = FloorsManager::THIS ? static_cast<int>(FloorsManager::THIS->nowCompleted.size()) : 0;
  // Limited by both lists: 7 finished floors with 5 cards give 5, and OneOpen and NextButton rely
  // on this count.
  shown_ = std::min(completed, static_cast<int>(floorGraduatinolist.size()));
  // Cards beyond the finished floors stay hidden from an earlier, larger school.
  for (int i = 0; i < static_cast<int>(floorGraduatinolist.size()); ++i)
    if (floorGraduatinolist[i]) floorGraduatinolist[i]->SetActive(i < shown_);

  // Decided when the panel opens; switching the automatic on later does not start the routine for
  // this showing.
  if (m && m->nowAutoOn) StartRoutine(AutoGraduate());

  if (SGs[0]) {
    SGs[0]->gameObject->SetActive(true);
    SGs[0]->SetAnimation("touch", false);
    SkeletonAnimation* heart = SGs[0];
    SkeletonAnimation* feather = SGs[1];
    // The heart's end hides both figures, as the feather gets no callback of its own.
    heart->onComplete = [heart, feather](const std::string&) {
      heart->gameObject->SetActive(false);
      if (feather) feather->gameObject->SetActive(false);
    };
  }
  if (SGs[1]) {
    SGs[1]->gameObject->SetActive(feathers > 0);
    if (feathers > 0) SGs[1]->SetAnimation("touch", false);
  }
}

Routine GraduationInfo::AutoGraduate() {
  co_await WaitForSeconds{autoSeconds};
  // The switch is read again after each wait, so turning it off in between leaves the remaining
  // steps to the player.
  if (MainGameManager::THIS && MainGameManager::THIS->nowAutoOn) AllOpen();
  co_await WaitForSeconds{autoSeconds};
  if (MainGameManager::THIS && MainGameManager::THIS->nowAutoOn) Close();
}

void GraduationInfo::ShowClose() {
  if (Okbuttons[0]) Okbuttons[0]->SetActive(false);
  if (Okbuttons[1]) Okbuttons[1]->SetActive(false);
  if (Okbuttons[2]) Okbuttons[2]->SetActive(true);
}

void GraduationInfo::AllOpen() {
  EventManager::TriggerEvent(Events::ShowGradutaionInfo_floor, nullptr, "All");
  ShowClose();
}

void GraduationInfo::OneOpen() {
  // Cards are numbered from 0, so the number is sent before it is raised. With three cards the
  // third call sends "2", reaches 3 and brings up the close button.
  const std::string n = std::to_string(nowShowFloor);
  EventManager::TriggerEvent(Events::ShowGradutaionInfo_floor, nullptr, n);
  ++nowShowFloor;
  if (nowShowFloor >= shown_) ShowClose();
}

void GraduationInfo::Close() {
  // Only a shown panel pays out: a second press in the same frame does nothing.
  if (!gameObject->activeInHierarchy()) return;
  // The payout and everything the new vacation changes, committed once (also when closed by itself).
  PrefsStore::Transaction tx;
  // The event goes out while the panel is still active; hiding it afterwards is what makes the
  // check above reject another press.
  EventManager::TriggerEvent(Events::ReadyToNextRound);
  gameObject->SetActive(false);
}

void GraduationInfo::NextButton() {
  if (nowShowFloor + 1 < shown_) ShowNowfloorInfo(nowShowFloor + 1);
}

void GraduationInfo::BeforeButton() {
  if (nowShowFloor > 0) ShowNowfloorInfo(nowShowFloor - 1);
}

void GraduationInfo::ShowNowfloorInfo(int f) {
  if (f < 0) {
    Log::Warning("GraduationInfo: no floor " + std::to_string(f));
    return;
  }
  nowShowFloor = f;
  if (floorView) floorView->SetActive(true);
  // f counts from 0 but the displayed name from 1, so index 0 is shown as floor 1.
  SetText(nowFloor, FloorName(f + 1));
  const MainGameManager* m = MainGameManager::THIS;
  SetText(classHeart, FloorName(f + 1) + " : " + NumberText(m ? At(m->floorHeartAmount, f) : 0));
  // Everything is cleared before the counts are looked up, so a floor without counts shows empty
  // places and not the chicks of the floor viewed before.
  for (SkeletonAnimation* c : chickens)
    if (c) c->gameObject->SetActive(false);
  for (Text* t : chickenGrades) SetText(t, "");
  const std::vector<int>* counts = CountsOfFloor(f);
  if (!counts) return;
  // next runs on across the grades: counts of {2, 0, 1} put grade 0 in places 0 and 1 and grade 2
  // in place 2. Chicks beyond the last place are not drawn.
  size_t next = 0;
  for (int g = 0; g < static_cast<int>(counts->size()) && g < kGrades; ++g)
    for (int k = 0; k < (*counts)[g] && next < chickens.size(); ++k, ++next) {
      SkeletonAnimation* c = chickens[next];
      if (!c) continue;
      c->gameObject->SetActive(true);
      if (MainGameManager::THIS) MainGameManager::THIS->SetSkin(c, TypeOfFloor(f), g);
      c->SetAnimation("idle", true);
      if (next < chickenGrades.size()) SetText(chickenGrades[next], GradeName(g));
    }
}

// ---- GraduationInfo_floor ----

void GraduationInfo_floor::OnEnable() {
  Listen(Events::ShowGradutaionInfo_floor, &GraduationInfo_floor::OpenthisFloorGraduationInfo);
  StartRoutine(FillNextFrame());
}

void GraduationInfo_floor::OnDisable() {
  // Returns the frames to the plain one, so the next opening does not give away grades before the
  // reveal.
  for (Image* b : boxes)
    if (b) b->sprite = Frame(0);
  revealed_ = false;
}

Routine GraduationInfo_floor::FillNextFrame() {
  co_await NextFrame{};
  Fill();
}

const std::string& GraduationInfo_floor::Frame(int grade) const {
  static const std::string none;
  if (boximgs.empty()) return none;
  // A grade without a picture of its own gets the first frame.
  return boximgs[grade >= 0 && grade < static_cast<int>(boximgs.size()) ? grade : 0];
}

void GraduationInfo_floor::Fill() {
  // Places past the last chick are not written below, so without this they would keep the grades
  // of an earlier filling.
  templist.fill(0);
  size_t next = 0;
  if (const std::vector<int>* counts = CountsOfFloor(thisNum)) {
    for (int g = 0; g < static_cast<int>(counts->size()) && g < GraduationInfo::kGrades; ++g)
      for (int k = 0; k < (*counts)[g] && next < SG.size(); ++k, ++next) {
        if (MainGameManager::THIS) MainGameManager::THIS->SetSkin(SG[next], thisNum, g);
        templist[next] = g;
      }
  }
  for (SkeletonAnimation* s : SG) {
    if (!s) continue;
    // Black turns the chicks into silhouettes until OpenthisFloorGraduationInfo sets them to
    // white.
    s->color = Color::Black();
    s->SetAnimation("idle", true);
  }
  const MainGameManager* m = MainGameManager::THIS;
  SetText(heartAmounttext, NumberText(m ? At(m->floorHeartAmount, thisNum) : 0));
  SetText(featherAmounttext, NumberText(m ? At(m->floorFeatherAmount, thisNum) : 0));
}

void GraduationInfo_floor::OpenthisFloorGraduationInfo(GameObject*, EventParam param) {
  if (!param) return;
  if (*param != "All") {
    int n = -1;
    auto [p, ec] = std::from_chars(param->data(), param->data() + param->size(), n);
    // The whole parameter must be a number and match this card: card 2 accepts "2" but not "2x" or
    // "12".
    if (ec != std::errc() || p != param->data() + param->size() || n != thisNum) return;
  }
  revealed_ = true;
  for (SkeletonAnimation* s : SG) {
    if (!s) continue;
    s->color = Color::White();
    s->SetAnimation("happy", true);
  }
  for (size_t i = 0; i < templist.size(); ++i) {
    const int g = templist[i];
    if (boxes[i]) boxes[i]->sprite = Frame(g);
    // A kind that already has graduates on record is nothing new and gets no notice.
    if (AchievementManagerV::Graduates(thisNum, g) > 0) continue;
    // Grade and class share one key: grade 3 of class 2 gives 2003. Grades stay far below 1000, so
    // two kinds cannot collide.
    const int key = g + 1000 * thisNum;
    if (tempMadeList.count(key)) continue;
    // The plain chick of these classes is the same kind as type 0's.
    if (g == 0 && thisNum >= 1 && thisNum <= 3) continue;
    EventManager::TriggerEvent(Events::NewGraduate_flow);
    // Entered before the check for the notice objects, so a second chick of the same kind does not
    // send the event again even when no notice can be made.
    tempMadeList[key] = true;
    if (!alarm || !noticeParent) continue;
    GameObject* n = gameObject->scene()->Instantiate(alarm, noticeParent, "NewGraduateNotice");
    n->transform.localPosition = {0, 0, 0};
    if (auto* a = n->GetComponent<NewGraduationAlram>()) a->Setting(g, thisNum);
  }
}

std::string FloorName(int n) {
  const TotalTextManager* t = TotalTextManager::THIS;
  // Without the text manager the bare number is returned.
  return std::to_string(n) + (t ? t->ReturnAlumniUIstring(35) : std::string());
}
