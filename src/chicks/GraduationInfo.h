// The semester's graduation results: totals with the alumni share, one card
// per finished class whose chicks start as silhouettes and are revealed one
// card at a time or all at once, a notice for each kind that graduates for
// the first time (NewGraduationAlram), a single-floor view, and the automatic
// start/graduation switch (AutoStartGarduateButton). GraduationInfo and
// GraduationInfo_floor, its cards, live together: the cards exist only inside
// the panel, which shows them and reveals them through its event.
//
// Contract:
// - GraduationInfo sits on the panel root. Activating it fills the totals
//   from MainGameManager (summed at the semester's end) and shows the first
//   c cards, c = finished class floors; closing (Close) hides the panel and
//   sends "ReadyToNextRound" once. With nowAutoOn it reveals all after
//   autoSeconds and closes after twice that, unless switched off meanwhile.
// - A card fills its figures one frame after activation; reveals reach it
//   through "ShowGradutaionInfo_floor" with "All" or its index.
// - A kind is announced at most once per card object, never when it already
//   graduated in an earlier semester, and never grade 0 of types 1 to 3.
// - Missing managers never crash: the panel shows zeros and no cards.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

class Image;
class Text;
class SkeletonAnimation;

class GraduationInfo : public Component {
 public:
  static constexpr int kGrades = 5;
  Text* classHeart = nullptr;
  Text* nowFloor = nullptr;
  // The single-floor view's figures and the grade label under each.
  std::vector<SkeletonAnimation*> chickens;
  std::vector<Text*> chickenGrades;
  Text* totalHeart = nullptr;
  Text* totlaHeart동문회 = nullptr;
  Text* totalFeather = nullptr;
  Text* totalFeather동문회 = nullptr;
  int nowShowFloor = 0;
  std::vector<GameObject*> floorGraduatinolist;
  std::array<GameObject*, 3> Okbuttons{};   // reveal one, reveal all, close
  std::array<SkeletonAnimation*, 2> SGs{};  // heart and feather effects
  GameObject* floorView = nullptr;          // the single-floor view
  float autoSeconds = 4;

  void OnEnable() override;

  void OneOpen();
  void AllOpen();
  void NextButton();
  void BeforeButton();
  void ShowNowfloorInfo(int f);
  // The close control: hide and let the round controller pay out.
  void Close();
  // Cards shown this time.
  int shownCards() const { return shown_; }

 private:
  Routine AutoGraduate();
  void ShowClose();
  int shown_ = 0;
};

class GraduationInfo_floor : public Component {
 public:
  int thisNum = 0;
  Text* heartAmounttext = nullptr;
  Text* featherAmounttext = nullptr;
  std::array<SkeletonAnimation*, 5> SG{};
  std::array<Image*, 5> boxes{};
  std::vector<std::string> boximgs;  // by grade; [0] is also the hidden frame
  std::array<int, 5> templist{};
  Prefab alarm;                        // the new-graduate notice
  GameObject* noticeParent = nullptr;  // the graduation panel root
  std::map<int, bool> tempMadeList;

  void OnEnable() override;
  void OnDisable() override;
  void OpenthisFloorGraduationInfo(GameObject* obj, EventParam param);
  // Shown in colour since the card was last shown.
  bool revealed() const { return revealed_; }

 private:
  Routine FillNextFrame();
  bool revealed_ = false;
  void Fill();
  const std::string& Frame(int grade) const;
};

// Shared by the panel, its cards, the notice and the switch: sets a label's
// text in the game font (no label: nothing), and UI text n ("" without texts).
namespace graduation {
void SetText(Text* t, const std::string& s);
const std::string& UiText(int n);
}  // namespace graduation

// "3층" / "3F" / "3階": a storey number with the storey word of the alumni texts.
std::string FloorName(int n);
