// The two skin lines, chick skins and school skins (each numbered from 0):
// which are owned, which is applied, the skin panel's previews and apply
// controls, and dressing the school decorations and the school-store chicks.
//
// Contract:
// - THIS is the first instance to wake; a later one leaves it alone.
// - Awake reads the applied numbers and owned lists from the store. A list
//   that is missing reads as {0}; an empty or corrupt one, entries outside
//   the line or repeated, or a list without 0, are repaired in memory (0 is
//   always owned) with one log line per list. An applied number that is not
//   owned becomes 0, with one log line. Nothing is written back until the
//   player changes something.
// - Start (scene start) previews skin 0 of both lines and dresses the
//   decorations and store chicks (InGameSetting).
// - No operation indexes past totalchickSkins / totalschoolSkins: a number
//   outside a line logs one line and is ignored (previews show skin 0).
// - Every change of an applied number or owned list is stored at once.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/SkeletonNames.h"
#include "platform/Component.h"
#include "platform/skeleton/SkeletonData.h"

class Button;
class GameObject;
class SkeletonAnimation;
class Text;

class SkinManager : public Component {
 public:
  static inline SkinManager* THIS = nullptr;

  static constexpr std::string_view kAppliedChickKey = "지금적용중인병아리스킨넘버";
  static constexpr std::string_view kAppliedSchoolKey = "지금적용중인학교스킨넘버";
  static constexpr std::string_view kOwnedChickKey = "가지고있는병아리스킨넘버들";
  static constexpr std::string_view kOwnedSchoolKey = "가지고있는학교스킨넘버들";
  // Skin numbers the seasonal events hand out in both lines.
  static constexpr int kHarvestSkin = 1;
  static constexpr int kWinterSkin = 2;

  std::array<Button*, 2> tapButtons{};  // [0] chick tab, [1] school tab
  int nowChickenSkinNum = 0;
  SkeletonAnimation* nowchickSkinInfo = nullptr;
  int nowChickenSkinInfoNum = 0;
  std::vector<std::string> totalchickSkins{SkeletonNames::kChickSkinLine.begin(), SkeletonNames::kChickSkinLine.end()};
  std::vector<int> 가지고있는병아리스킨리스트;
  int nowSchoolSkinNum = 0;
  SkeletonAnimation* nowschoolSkinInfo = nullptr;
  int nowSchoolSkinInfoNum = 0;
  std::vector<std::string> totalschoolSkins{SkeletonNames::kSchoolSkinLine.begin(),
                                            SkeletonNames::kSchoolSkinLine.end()};
  std::vector<int> 가지고있는학교스킨리스트;
  std::vector<SkeletonAnimation*> 학교스킨적용할것들;  // school decorations ("school" set)
  std::vector<SkeletonAnimation*> 매점병아리들;        // school-store chicks ("basic" set)
  bool schoolchick = false;                            // false: chick tab selected; true: school tab
  Button* chickApplyButton = nullptr;
  Text* chickapplyButtonText = nullptr;
  Button* schoolApplyButton = nullptr;
  Text* schoolapplyButtonText = nullptr;

  // Optional parts of our panel (may stay null): the page of each tab, shown
  // with its tab; a lock shown over a preview that is not owned; "n / N".
  GameObject* chickPage = nullptr;
  GameObject* schoolPage = nullptr;
  GameObject* chickLock = nullptr;
  GameObject* schoolLock = nullptr;
  Text* chickCounter = nullptr;
  Text* schoolCounter = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OpenSkinpanelButtonClick();
  void TapButtonClick(int i);
  void ShowSkinInfo(int next);
  void ChickInfoSetting(int x);
  void SchoolInfoSetting(int x);
  void ChickSkinApply();
  void SchoolSkinApply();
  void AddChickenSkin(int x);
  void AddSchoolSkin(int x);
  void InGameSetting();

  bool OwnsChickSkin(int x) const;
  bool OwnsSchoolSkin(int x) const;

  // The event outfit of chick skin `chickSkin` for a draw r in [0, 100];
  // empty for a skin without outfits. Walking chicks use it too.
  static std::string_view EventOutfit(int chickSkin, float r);
  static std::string_view RandomEventOutfit(int chickSkin);

 private:
  struct Line;
  Line Chick();
  Line School();
  void InfoSetting(const Line& l, int x);
  void Apply(const Line& l);
  void Grant(const Line& l, int x);
};
