#include "app/AutoPlayer.h"

#include <algorithm>

#include "achievements/AchievementManagerV.h"
#include "alumni/AlumniFurniture.h"
#include "alumni/AlumniManager.h"
#include "app/ScriptRunner.h"
#include "app/SemesterReporter.h"
#include "bonus/FreeRewardShop.h"
#include "book/PictorialBookManager.h"
#include "building/ClassManager.h"
#include "building/Floor.h"
#include "building/FloorsManager.h"
#include "chicks/ChickController.h"
#include "chicks/ObjectPooler.h"
#include "events/XmasEventManager.h"
#include "festival/FestivalManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "rewards/StarStack.h"
#include "round/InitScript.h"
#include "round/MainGameManager.h"
#include "title/TitleSetting.h"
#include "title/TutorialManager.h"
#include "ui/InfoPopupManager.h"

DateTime GameTimeClock::Now() const {
  return DateTime{2026, 12, 24, 9, 0, 0}.AddSeconds(static_cast<int64_t>(Time::time));
}

AutoPlayer::AutoPlayer(Scene& scene) : scene_(scene) {
  reporter_ = scene.CreateRoot("AutoPlayer")->AddComponent<SemesterReporter>();
}

int AutoPlayer::semestersPaid() const { return reporter_->paid; }

bool AutoPlayer::Visible(std::string_view name) const {
  GameObject* o = ScriptRunner::FindByName(scene_, name);
  if (!o || !o->activeInHierarchy()) return false;
  const Button* b = o->GetComponent<Button>();
  return b && b->IsInteractable();
}

bool AutoPlayer::Press(std::string_view name) {
  GameObject* o = ScriptRunner::FindByName(scene_, name);
  if (!o || !o->activeInHierarchy()) return false;
  Button* b = o->GetComponent<Button>();
  if (!b || !b->IsInteractable()) return false;
  Rect r = RenderSystem::CanvasRect(o, b->size);
  // World controls off the screen: scroll the school to them first, as a player would.
  if (!RenderSystem::IsScreenSpace(o) && Camera::main && (r.center().y < 320 || r.center().y > 1700)) {
    Camera::main->ScrollBy(r.center().y - 900);
    r = RenderSystem::CanvasRect(o, b->size);
  }
  const Vec2 c = r.center();
  Graphic* hit = RenderSystem::HitTest(scene_, c);
  Button* front = hit ? hit->gameObject->GetComponentInParent<Button>() : nullptr;
  // A copy of the same control in front (stacked notices) takes the press instead.
  if (front && front != b && front->gameObject->name == o->name && front->IsInteractable()) b = front;
  if (!hit || front != b) return false;  // covered
  x_ = c.x;
  y_ = c.y;
  tap_ = Tap::Down;
  lastPressed_ = name;
  return true;
}

bool AutoPlayer::TapVisiblePopup() {
  if (!ObjectPooler::THIS) return false;
  const auto& chicks = ObjectPooler::THIS->pooledChickens;
  if (controllersPool_ != ObjectPooler::THIS) controllers_.clear(), controllersPool_ = ObjectPooler::THIS;
  controllers_.resize(chicks.size(), nullptr);
  for (size_t i = 0; i < chicks.size(); ++i) {
    GameObject* chick = chicks[i];
    if (!chick->activeInHierarchy()) continue;
    // A controller still on its object and live is still the first one: components are only added after it.
    ChickController*& cc = controllers_[i];
    const auto& comps = chick->components();
    const bool kept = cc && std::any_of(comps.begin(), comps.end(), [&](const auto& c) { return c.get() == cc; });
    if (!kept || !cc->isActiveAndEnabled()) cc = chick->GetComponent<ChickController>();
    GameObject* popup = cc ? cc->randomPopup : nullptr;
    if (!popup || !popup->activeInHierarchy()) continue;
    const Button* b = popup->GetComponent<Button>();
    if (!b) continue;
    const Vec2 c = RenderSystem::CanvasRect(popup, b->size).center();
    if (c.y < 260 || c.y > 1760 || c.x < 0 || c.x > 1080) continue;  // only what is on screen
    Graphic* hit = RenderSystem::HitTest(scene_, c);
    if (!hit || hit->gameObject->GetComponentInParent<Button>() != b) continue;
    x_ = c.x;
    y_ = c.y;
    tap_ = Tap::Down;
    return true;
  }
  return false;
}

// While the title is up nothing else is pressed: skip the prologue, allow
// notifications (the switch's default), then start once the logo is in.
bool AutoPlayer::TryTitleMove() {
  const TitleSetting* title = TitleSetting::THIS;
  if (!title || !title->gameObject->activeInHierarchy()) return false;
  if (!Press("PrologueSkipButton") && !Press("PushAgreeButton")) Press("TitleStartButton");
  return true;
}

// While a tutorial step is up, press only what it points at (its copy, the
// moved egg or chick, its note); between steps the semester plays on as usual.
bool AutoPlayer::TryTutorialMove() {
  const TutorialManager* tm = TutorialManager::THIS;
  if (!tm || !tm->gameObject->activeInHierarchy()) return false;
  TutorialStep* step = tm->ActiveStep();
  if (!step) return false;
  const std::string& panel = step->gameObject->name;
  if (Press(panel + "/HatchedNote") || Press(panel + "/FinishButton")) return true;
  if (const GameObject* moved = step->moved()) {
    if (!Press(moved->name.str())) TapVisiblePopup();
  } else if (const GameObject* copy = step->highlight()) {
    Press(panel + "/" + copy->name);
  }
  return true;  // the overlay covers everything else
}

bool AutoPlayer::TryFestivalMove() {
  const InfoPopupManager* router = InfoPopupManager::THIS;
  if (!router) return false;
  // The offer first: it covers everything else until taken or gone.
  if (router->FestivalADs && router->FestivalADs->activeInHierarchy()) return Press("FestivalADs/Panel/OfferButton");
  if (router->FestivalPanel && router->FestivalPanel->activeInHierarchy()) return Press("FestivalPanel/TapArea");
  const FestivalManager* gauge = FestivalManager::THIS;
  const MainGameManager* game = MainGameManager::THIS;
  if (gauge && gauge->Full() && game && game->nowInGame && gauge->isActiveAndEnabled())
    return Press("Festival/FestivalButton");
  return false;
}

bool AutoPlayer::TryQuizMove() {
  if (!quizPanels_[0]) {
    quizPanels_[0] = scene_.FindByName("MinigameOffer");
    quizPanels_[1] = scene_.FindByName("MinigameWinOffer");
    quizPanels_[2] = scene_.FindByName("MinigamePanel");
    if (!quizPanels_[0]) return false;
  }
  if (quizPanels_[0]->activeInHierarchy()) {
    retried_ = false;
    return Press("MinigameOffer/Panel/OfferButton");
  }
  if (quizPanels_[1] && quizPanels_[1]->activeInHierarchy()) return Press("MinigameWinOffer/Panel/OfferButton");
  if (!quizPanels_[2] || !quizPanels_[2]->activeInHierarchy()) return false;
  // One retry after a wrong answer, then leave.
  if (Visible("MinigamePanel/Panel/Result/RetryButton") && !retried_) {
    retried_ = true;
    ++quizzes_;
    return Press("MinigamePanel/Panel/Result/RetryButton");
  }
  if (Visible("MinigamePanel/Panel/Result/ExitButton")) {
    ++quizzes_;
    return Press("MinigamePanel/Panel/Result/ExitButton");
  }
  if (Visible("MinigamePanel/Panel/Quiz/OButton"))
    return Press(quizzes_ % 2 == 0 ? "MinigamePanel/Panel/Quiz/OButton" : "MinigamePanel/Panel/Quiz/XButton");
  // A card once pressed turns by itself; pressing again is ignored, so keep to that card.
  return Press("MinigamePanel/Panel/Cards/Card" + std::to_string(quizzes_ % 3));
}

// The shop opens on its own after a refused purchase; take what is free, then close it.
// A daily reward panel covers the school until its reward is taken.
bool AutoPlayer::TryDailyRewardMove() {
  static const char* const kPanels[3] = {"MorningRewardPanel", "LunchRewardPanel", "EveningRewardPanel"};
  if (!rewardPanels_[0])  // found once: three name lookups a frame cost the long runs a tenth
    for (int i = 0; i < 3; ++i) rewardPanels_[i] = scene_.FindByName(kPanels[i]);
  for (int i = 0; i < 3; ++i)
    if (rewardPanels_[i] && rewardPanels_[i]->activeInHierarchy())
      return Press(std::string(kPanels[i]) + "/Panel/ClaimButton");
  return false;
}

bool AutoPlayer::TryShopMove() {
  const FreeRewardShop* shop = FreeRewardShop::THIS;
  if (!shop) return false;
  if (Visible("ShopPanel/Panel/CloseButton"))
    return Press("ShopPanel/Panel/FreeHeartButton") || Press("ShopPanel/Panel/FreeFeatherButton") ||
           Press("ShopPanel/Panel/CloseButton");
  return shop->AnyFreeReward() && Press("ShopButton");
}

// Catch what falls while it is on screen and not covered; take the doubled feathers.
bool AutoPlayer::TryFallingMove() {
  if (Visible("FallingFeatherPanel/Panel/DoubleButton")) return Press("FallingFeatherPanel/Panel/DoubleButton");
  const char* names[2] = {"Falling/Feather", "Falling/EventItem"};
  for (int i = 0; i < 2; ++i) {
    if (!fallers_[i]) fallers_[i] = ScriptRunner::FindByName(scene_, names[i]);
    const GameObject* o = fallers_[i];
    if (!o || !o->activeInHierarchy()) continue;
    const Vec3 at = o->transform.localPosition;
    if (at.y > 80 && at.y < 1780 && at.x > 40 && at.x < 1040 && Press(names[i])) return true;
  }
  return false;
}

// True when class f's next teacher can be hired and paid now, and was not tried already.
bool AutoPlayer::WantsTeacher(int f) const {
  const ClassManager* cm = ClassManager::THIS;
  const InitScript* init = InitScript::THIS;
  if (!cm || !init || f < 0 || f >= static_cast<int>(cm->floorTotalTeacherlv.size())) return false;
  const int t = cm->floorType[f], k = cm->floorTotalTeacherlv[f] + 1;
  if (k < 1 || k > 4 || t < 0 || t >= ClassManager::kTypes || cm->floorlv[f] < 12) return false;
  if (std::find(teacherTries_.begin(), teacherTries_.end(), f * 8 + k) != teacherTries_.end()) return false;
  return AchievementManagerV::Graduates(t, k) > 0 && (k > 3 || cm->floorFurniturelv[f] >= k) &&
         ClassManager::class_furniture_teacher[t][k + 2] <= init->feather;
}

// Hires the next teacher of a class that can pay for one: its manage button,
// the staff room, the card, the hire button; then closes what it opened.
bool AutoPlayer::TryTeacherMove() {
  ClassManager* cm = ClassManager::THIS;
  FloorsManager* fm = FloorsManager::THIS;
  if (!cm || !fm) return false;
  if (Visible("HirePopup/Panel/HireButton")) {
    if (!hiring_) {
      hiring_ = true;
      return Press("HirePopup/Panel/HireButton");
    }
    hiring_ = false;  // refused: it is still open
    return Press("HirePopup/Panel/CancelButton");
  }
  hiring_ = false;
  if (Visible("NeedPopup/Panel/OkButton")) return Press("NeedPopup/Panel/OkButton");
  if (Visible("AssignPopup/Panel/CancelButton")) return Press("AssignPopup/Panel/CancelButton");
  const int f = cm->ManagedFloorIndex();
  if (Visible("TeacherManagePanel/Panel/CloseButton")) {
    if (!WantsTeacher(f)) return Press("TeacherManagePanel/Panel/CloseButton");
    const int k = cm->floorTotalTeacherlv[f] + 1;
    teacherTries_.push_back(f * 8 + k);
    return Press("TeacherManagePanel/Panel/Teacher" + std::to_string(k) + "Button");
  }
  if (Visible("ClassManagePanel/Panel/CloseButton"))
    return WantsTeacher(f) && Press("ClassManagePanel/Panel/TeacherButton");
  for (Floor* floor : fm->nowCompleted)
    if (WantsTeacher(floor->nowFloorNum - 1) && Press("Floor" + std::to_string(floor->nowFloorNum) + "/ManageButton"))
      return true;
  return false;
}

bool AutoPlayer::TryVacationMove() {
  const InitScript* init = InitScript::THIS;
  ClassManager* cm = ClassManager::THIS;
  FloorsManager* fm = FloorsManager::THIS;
  if (!init || !cm || !fm) return false;
  // Panels left open from a move in progress.
  if (Visible("NewClassPanel/Panel/ConfirmButton")) {
    const float price = cm->NewClassPrice();
    if (price >= 0 && price <= init->heart) return Press("NewClassPanel/Panel/ConfirmButton");
    return Press("NewClassPanel/Panel/CloseButton");
  }
  // The front-most panel first: a covered close button cannot be pressed.
  if (Visible("ClassLVPanel/Panel/CloseButton")) {
    const int f = cm->ManagedFloorIndex();
    if (f >= 0 && levelTries_ < 4 && Visible("ClassLVPanel/Panel/LevelUpConfirm") && cm->floorlv[f] < 12 &&
        ClassManager::LvupCost(cm->floorType[f], cm->floorlv[f]) <= init->heart) {
      ++levelTries_;
      return Press("ClassLVPanel/Panel/LevelUpConfirm");
    }
    return Press("ClassLVPanel/Panel/CloseButton");
  }
  if (Visible("ClassManagePanel/Panel/CloseButton")) {
    const int f = cm->ManagedFloorIndex();
    if (f >= 0 && levelTries_ == 0 && cm->floorlv[f] < 12 &&
        ClassManager::LvupCost(cm->floorType[f], cm->floorlv[f]) <= init->heart) {
      levelTries_ = 1;
      return Press("ClassManagePanel/Panel/LevelUpButton");
    }
    levelTries_ = 0;
    return Press("ClassManagePanel/Panel/CloseButton");
  }
  // Build the next class when its price is in hand.
  const float price = cm->NewClassPrice();
  if (fm->readytobuild && price >= 0 && price <= init->heart) {
    const std::string site = "Floor" + std::to_string(fm->readytobuild->nowFloorNum) + "/PlusButton";
    if (Press(site)) return true;
  }
  // Level the cheapest class that has its alarm on.
  Floor* best = nullptr;
  float bestCost = 0;
  for (Floor* f : fm->nowCompleted) {
    const int i = f->nowFloorNum - 1;
    if (!f->classAlarm || i < 0 || i >= static_cast<int>(cm->floorlv.size())) continue;
    const float c = ClassManager::LvupCost(cm->floorType[i], cm->floorlv[i]);
    if (!best || c < bestCost) best = f, bestCost = c;
  }
  if (best && Press("Floor" + std::to_string(best->nowFloorNum) + "/ManageButton")) {
    levelTries_ = 0;
    return true;
  }
  return Press("StartButton");
}

bool AutoPlayer::TryEventMove() {
  XmasEventManager* m = XmasEventManager::THIS;
  if (!m) return false;
  if (m->EvnetPopup && m->EvnetPopup->activeInHierarchy()) return Press("SeasonEvent/Popup/HideTodayButton");
  const bool open = m->eventPanel && m->eventPanel->activeInHierarchy();
  const DateTime now = Clock::current().Now();
  const int today = now.year * 10000 + now.month * 100 + now.day;
  if (!open) return today != eventDay_ && Press("EventButton");
  if (today != eventDay_) {
    eventDay_ = today;
    exchanged_ = false;
  }
  if (m->nowGame) return true;  // the token is walking
  if (m->rollcount > 0) {
    if (Visible("SeasonEvent/EventPage/DiceTab")) return Press("SeasonEvent/EventPage/DiceTab");
    return Press("DicePage/DiceButton");
  }
  if (!exchanged_) {
    static const char* const kRows[4] = {"Heart", "Feather", "Star", "SkinPair"};
    for (int i = 0; i < 4; ++i) {
      const std::string button = std::string("ExchangePage/") + kRows[i] + "Button";
      if (m->balance() < m->tables.exchanges[static_cast<size_t>(i)].price) continue;
      if (Visible("SeasonEvent/EventPage/ExchangeTab")) return Press("SeasonEvent/EventPage/ExchangeTab");
      if (!Visible(button)) continue;
      exchanged_ = true;
      return Press(button);
    }
  }
  return Press("SeasonEvent/EventPage/CloseButton");
}

namespace {
struct Piece {
  int s = -1, t = 0, n = 0;
};

// The cheapest piece for sale on an open storey that costs at most half the stars.
Piece PieceToBuy() {
  const AlumniFurniture* f = AlumniFurniture::THIS;
  const AlumniManager* m = AlumniManager::THIS;
  const InitScript* init = InitScript::THIS;
  Piece best;
  if (!f || !m || !init) return best;
  float bestPrice = init->stars / 2;
  for (int s = 0; s < m->alumni_totalLv && s < AlumniFurniture::kStoreys; ++s)
    for (int t = 0; t < f->Slots(s); ++t)
      for (int n = 1; n <= f->Items(s, t); ++n) {
        const float price = f->Price(s, t, n);
        if (price >= 0 && price <= bestPrice && !f->IsBought(s, t, n)) best = {s, t, n}, bestPrice = price;
      }
  return best;
}

std::string ItemButton(const Piece& p) {
  return "FurniturePanel/Catalogue/Page" + std::to_string(p.s) + "/Slot" + std::to_string(p.t) + "/Item" +
         std::to_string(p.n);
}
}  // namespace

bool AutoPlayer::TryStarMove() {
  const StarStack* stack = StarStack::THIS;
  if (!stack || stack->starstack < 1 || stack->starstack < StarStack::Capacity()) return false;
  return Press("StarStack/StarButton");
}

bool AutoPlayer::TryFurnitureMove() {
  const AlumniFurniture* f = AlumniFurniture::THIS;
  const InitScript* init = InitScript::THIS;
  if (!f || !init) return false;
  if (Visible("AlumniHall/FurnitureDetail/BuyButton")) {
    const int s = f->nowfloorNum, t = f->nowtypeNum, n = f->nowNum;
    const bool wanted = !f->IsPlaced(s, t, n) && (f->IsBought(s, t, n) || f->Price(s, t, n) <= init->stars);
    if (wanted && !buying_) {
      buying_ = true;
      return Press("AlumniHall/FurnitureDetail/BuyButton");
    }
    buying_ = false;
    return Press("AlumniHall/FurnitureDetail/CloseButton");
  }
  buying_ = false;
  const Piece want = PieceToBuy();
  if (Visible("AlumniHall/FurniturePanel/CloseButton")) {
    if (want.s < 0) return Press("AlumniHall/FurniturePanel/CloseButton");
    const std::string tab = "AlumniHall/FurniturePanel/Tab" + std::to_string(want.s);
    if (Visible(tab)) return Press(tab);  // its page is not the one shown
    return Press(ItemButton(want));
  }
  if (Visible("AlumniHall/BackButton"))
    return Press(want.s >= 0 ? "AlumniHall/FurnitureButton" : "AlumniHall/BackButton");
  if (want.s < 0 || init->totalclass < 8) return false;
  return Press("AlumniButton");
}

// Claims the book's waiting rewards: opens the book (once a semester, unfolding
// the icon row if need be), presses the cells with a badge, claims, closes.
bool AutoPlayer::TryBookMove() {
  if (Visible("RewardPanel/ClaimButton")) return Press("RewardPanel/ClaimButton");
  if (Visible("Detail/BackButton")) return Press("Detail/BackButton");
  if (Visible("PictorialBook/Panel/CloseButton")) {
    for (int k = 0; k < PictorialBookManager::kKinds; ++k) {
      const std::string cell = "PictorialBook/Panel/Grid/Cell" + std::to_string(k);
      const GameObject* alarm =
          ScriptRunner::FindByName(scene_, "PictorialBook/Panel/Grid/Kind" + std::to_string(k) + "/Alarm");
      if (alarm && alarm->activeInHierarchy() && Press(cell)) return true;
    }
    return Press("PictorialBook/Panel/CloseButton");
  }
  const InitScript* init = InitScript::THIS;
  if (!init || bookSemester_ == init->totalSemester) return false;
  if (!book_) book_ = scene_.FindObjectOfType<PictorialBookManager>(true);
  if (!PictorialBookManager::AnyWaiting(true, book_)) return false;
  if (!Visible("BookButton")) return Press("FoldButton");
  if (!Press("BookButton")) return false;
  bookSemester_ = init->totalSemester;
  return true;
}

void AutoPlayer::BeforeFrame() {
  switch (tap_) {
    case Tap::Down:
      Input::pointerPosition = {x_, y_};
      Input::pointerDown = Input::pointerHeld = true;
      tap_ = Tap::Up;
      return;
    case Tap::Up:
      Input::pointerPosition = {x_, y_};
      Input::pointerHeld = false;
      Input::pointerUp = true;
      tap_ = Tap::None;
      wait_ = 3;  // let the screen react before the next decision
      return;
    case Tap::None:
      break;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  const MainGameManager* game = MainGameManager::THIS;
  if (!game) return;
  if (TryTitleMove()) return;
  if (TryTutorialMove()) return;
  if (TryFestivalMove()) return;
  if (TryQuizMove()) return;
  if (TryDailyRewardMove()) return;
  // A new graduate's notice covers the results until it is closed.
  if (Visible("NewGraduateNotice/Panel/CloseButton")) {
    Press("NewGraduateNotice/Panel/CloseButton");
    return;
  }
  if (Visible("GraduationPanel/Panel/ShowAllButton")) {
    Press("GraduationPanel/Panel/ShowAllButton");
    return;
  }
  if (Visible("GraduationPanel/Panel/CloseButton")) {
    Press("GraduationPanel/Panel/CloseButton");
    return;
  }
  if (TryFallingMove()) return;
  if (Visible("EndButton")) {
    Press("EndButton");
    return;
  }
  if (TryStarMove()) return;
  if (game->nowInGame) {
    if (TapVisiblePopup()) return;
    // Tap the egg like a player; the egg also taps itself every half second.
    if (++eggTimer_ % 4 == 0) Press("Egg");
    return;
  }
  if (TryShopMove() || TryBookMove() || TryFurnitureMove() || TryTeacherMove() || TryEventMove() || TryVacationMove()) {
    stuck_ = 0;
  } else if (++stuck_ > 90) {
    // Nothing pressable for three seconds: back out of whatever is open.
    Input::backKeyDown = true;
    stuck_ = 0;
  }
}
