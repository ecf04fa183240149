/*
 * Loads, previews, applies and grants skins for two parallel lines, running one set of rules over
 * both. Chick() and School() bundle a line's fields into a Line, and InfoSetting, Apply and Grant
 * work on that bundle, so the public methods mostly just pick a line. Awake must fill the owned
 * lists and applied numbers before Start draws previews and dresses the scene. After that,
 * browsing changes only the shown number, while Apply and Grant change the applied number, store
 * it and call InGameSetting to redress the scene.
 */
#include "skins/SkinManager.h"

#include <algorithm>

#include "core/Base64.h"
#include "core/EventManager.h"
#include "core/PrefArrays.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/InfoPopupManager.h"

using UI = TotalTextManager::UITexts;

// One skin line seen through references, so chick and school share the rules.
struct SkinManager::Line {
  // Word put into log messages to tell the two lines apart.
  const char* what;
  // References into the manager, so even a const Line& lets InfoSetting, Apply and Grant change
  // its real state.
  int& applied;
  int& shown;
  SkeletonAnimation* preview;
  const std::vector<std::string>& names;
  std::vector<int>& owned;
  Button* apply;
  Text* applyText;
  GameObject* lock;
  Text* counter;
  std::string_view appliedKey;
  std::string_view ownedKey;
};

namespace {
// The label of the apply control for a skin that only an event hands out.
constexpr std::string_view kEventLabel = "Event";

// Yields an empty label when no text manager exists, so callers need no check of their own.
std::string UiText(int n) { return TotalTextManager::THIS ? TotalTextManager::THIS->ReturnUIstring(n) : std::string(); }

bool InLine(const std::vector<std::string>& names, int x) { return x >= 0 && x < static_cast<int>(names.size()); }

bool Contains(const std::vector<int>& list, int x) { return std::find(list.begin(), list.end(), x) != list.end(); }

std::string Join(const std::vector<int>& v) {
  std::string s = "[";
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}

// The stored owned list, made usable: numbers inside the line, each once, 0 always owned.
std::vector<int> LoadOwned(std::string_view key, int count, const char* what) {
  PrefsStore& store = PrefsStore::current();
  if (!store.HasKey(key)) return {0};
  const std::vector<int> stored = PrefArrays::GetIntArray(key);
  if (stored.empty()) {
    // A corrupt block was already reported by PrefArrays; a valid empty one was not.
    if (store.GetString(key) == Base64::Encode(PrefArrays::EncodeIntBlock({})))
      Log::Warning(std::string("SkinManager: owned ") + what + " skins are empty; owning skin 0");
    return {0};
  }
  std::vector<int> kept{0};
  for (int x : stored)
    if (x >= 0 && x < count && !Contains(kept, x)) kept.push_back(x);
  // Sorted copies are compared so that order alone does not count as a repair: [2,0] is kept as
  // [0,2] without a log line, while [0,2,2] differs from [0,2] and is logged.
  std::vector<int> sortedStored = stored, sortedKept = kept;
  std::sort(sortedStored.begin(), sortedStored.end());
  std::sort(sortedKept.begin(), sortedKept.end());
  if (sortedStored != sortedKept)
    Log::Warning(std::string("SkinManager: owned ") + what + " skins " + Join(stored) + " repaired to " + Join(kept));
  return kept;
}

int LoadApplied(std::string_view key, const std::vector<int>& owned, const char* what) {
  // A missing number reads as 0, which LoadOwned always includes, so a first run passes silently.
  const int n = PrefsStore::current().GetInt(key, 0);
  if (Contains(owned, n)) return n;
  Log::Warning(std::string("SkinManager: applied ") + what + " skin " + std::to_string(n) +
               " is not owned; applying skin 0");
  return 0;
}

void SetControl(Button* b, Text* t, bool interactable, std::string_view label) {
  if (b) b->interactable = interactable;
  if (t) t->text = std::string(label);
}
}  // namespace

// The values are matched to Line's fields by position. Neighbours such as applied and shown share
// a type, so swapping them would still compile.
SkinManager::Line SkinManager::Chick() {
  return {"chick",          nowChickenSkinNum,    nowChickenSkinInfoNum,
          nowchickSkinInfo, totalchickSkins,      가지고있는병아리스킨리스트,
          chickApplyButton, chickapplyButtonText, chickLock,
          chickCounter,     kAppliedChickKey,     kOwnedChickKey};
}

SkinManager::Line SkinManager::School() {
  return {"school",          nowSchoolSkinNum,      nowSchoolSkinInfoNum,
          nowschoolSkinInfo, totalschoolSkins,      가지고있는학교스킨리스트,
          schoolApplyButton, schoolapplyButtonText, schoolLock,
          schoolCounter,     kAppliedSchoolKey,     kOwnedSchoolKey};
}

void SkinManager::Awake() {
  if (!THIS) THIS = this;
  // Owned lists come first because LoadApplied checks the applied number against them.
  가지고있는병아리스킨리스트 = LoadOwned(kOwnedChickKey, static_cast<int>(totalchickSkins.size()), "chick");
  가지고있는학교스킨리스트 = LoadOwned(kOwnedSchoolKey, static_cast<int>(totalschoolSkins.size()), "school");
  nowChickenSkinNum = LoadApplied(kAppliedChickKey, 가지고있는병아리스킨리스트, "chick");
  nowSchoolSkinNum = LoadApplied(kAppliedSchoolKey, 가지고있는학교스킨리스트, "school");
}

void SkinManager::Start() {
  ChickInfoSetting(0);
  SchoolInfoSetting(0);
  InGameSetting();
}

void SkinManager::OnDestroy() {
  // A later instance never took THIS, so its destruction must not clear the pointer to the first.
  if (THIS == this) THIS = nullptr;
}

bool SkinManager::OwnsChickSkin(int x) const { return Contains(가지고있는병아리스킨리스트, x); }
bool SkinManager::OwnsSchoolSkin(int x) const { return Contains(가지고있는학교스킨리스트, x); }

// Both previews go back to skin 0 before the panel is announced; the selected tab stays as it was.
void SkinManager::OpenSkinpanelButtonClick() {
  ChickInfoSetting(0);
  SchoolInfoSetting(0);
  EventManager::TriggerEvent(Events::InfoOpen, nullptr, "SkinPanel");
}

// 0 selects the chick tab, anything else the school tab. The selected tab's own button is
// disabled, and ShowSkinInfo later reads schoolchick to know which line to step.
void SkinManager::TapButtonClick(int i) {
  schoolchick = i != 0;
  if (tapButtons[0]) tapButtons[0]->interactable = schoolchick;
  if (tapButtons[1]) tapButtons[1]->interactable = !schoolchick;
  if (chickPage) chickPage->SetActive(!schoolchick);
  if (schoolPage) schoolPage->SetActive(schoolchick);
}

void SkinManager::ShowSkinInfo(int next) {
  const Line l = schoolchick ? School() : Chick();
  // Nonzero steps forward, 0 steps back: from skin 0, a 0 gives -1, which the range check rejects.
  const int to = next != 0 ? l.shown + 1 : l.shown - 1;
  if (!InLine(l.names, to)) return;  // at either end nothing happens
  if (schoolchick)
    SchoolInfoSetting(to);
  else
    ChickInfoSetting(to);
}

void SkinManager::ChickInfoSetting(int x) { InfoSetting(Chick(), x); }
void SkinManager::SchoolInfoSetting(int x) { InfoSetting(School(), x); }

void SkinManager::InfoSetting(const Line& l, int x) {
  if (!InLine(l.names, x)) {
    Log::Warning(std::string("SkinManager: no ") + l.what + " skin " + std::to_string(x) + "; showing skin 0");
    // An empty line has no skin 0 to fall back on, so nothing is touched.
    if (!InLine(l.names, 0)) return;
    x = 0;
  }
  // Apply acts on this number, so it has to follow the preview.
  l.shown = x;
  if (l.preview) {
    l.preview->SetSkin(l.names[x]);
    l.preview->SetAnimation("idle", true);
    l.preview->Refresh();
  }
  const bool owned = Contains(l.owned, x);
  // The applied test precedes the owned test because an applied skin is normally owned too, and
  // its button must be disabled.
  if (x == l.applied)
    SetControl(l.apply, l.applyText, false, UiText(UI::적용중));
  else if (owned)
    SetControl(l.apply, l.applyText, true, UiText(UI::적용하기));
  else if (x == kWinterSkin)
    SetControl(l.apply, l.applyText, true, kEventLabel);
  else if (x == kHarvestSkin)
    SetControl(l.apply, l.applyText, false, kEventLabel);
  if (l.lock) l.lock->SetActive(!owned);
  // Counts from 1 for the player: skin 0 of 5 reads "1 / 5".
  if (l.counter) l.counter->text = std::to_string(x + 1) + " / " + std::to_string(l.names.size());
}

void SkinManager::ChickSkinApply() { Apply(Chick()); }
void SkinManager::SchoolSkinApply() { Apply(School()); }

void SkinManager::Apply(const Line& l) {
  // Ownership is checked again here because the button can also be pressed for an unowned winter
  // skin, which leads to the event panel below.
  if (Contains(l.owned, l.shown)) {
    l.applied = l.shown;
    PrefsStore::current().SetInt(l.appliedKey, l.applied);
    SetControl(l.apply, l.applyText, false, UiText(UI::적용중));
    InGameSetting();
    return;
  }
  // A skin the player lacks comes from the event page.
  EventManager::TriggerEvent(Events::EventPanelOpen);
  if (InfoPopupManager::THIS && InfoPopupManager::THIS->SkinPanel) InfoPopupManager::THIS->SkinPanel->SetActive(false);
}

void SkinManager::AddChickenSkin(int x) { Grant(Chick(), x); }
void SkinManager::AddSchoolSkin(int x) { Grant(School(), x); }

// Grants and wears the skin in one step. Granting an owned skin adds no duplicate but still
// applies it.
void SkinManager::Grant(const Line& l, int x) {
  if (!InLine(l.names, x)) {
    Log::Warning(std::string("SkinManager: cannot grant ") + l.what + " skin " + std::to_string(x) + "; no such skin");
    return;
  }
  l.applied = x;
  PrefsStore::current().SetInt(l.appliedKey, x);
  if (!Contains(l.owned, x)) l.owned.push_back(x);
  // Writes the whole list, so repairs made in memory by LoadOwned reach the store here.
  PrefArrays::SetIntArray(l.ownedKey, l.owned);
  InGameSetting();
}

void SkinManager::InGameSetting() {
  if (InLine(totalschoolSkins, nowSchoolSkinNum)) {
    for (SkeletonAnimation* deco : 학교스킨적용할것들) {
      if (!deco) continue;
      deco->SetSkin(totalschoolSkins[nowSchoolSkinNum]);
      deco->Refresh();
    }
  }
  const bool eventSkin = nowChickenSkinNum == kHarvestSkin || nowChickenSkinNum == kWinterSkin;
  // Event skins skip the range check because their outfit comes from EventOutfit, not from an
  // index into totalchickSkins.
  if (!eventSkin && !InLine(totalchickSkins, nowChickenSkinNum)) return;
  for (SkeletonAnimation* chick : 매점병아리들) {
    if (!chick) continue;
    // Event skins dress every store chick in its own outfit, drawn anew each time.
    chick->SetSkin(eventSkin ? RandomEventOutfit(nowChickenSkinNum)
                             : std::string_view(totalchickSkins[nowChickenSkinNum]));
    chick->Refresh();
  }
}

std::string_view SkinManager::EventOutfit(int chickSkin, float r) {
  using SkeletonNames::kHarvestOutfits;
  using SkeletonNames::kWinterOutfits;
  // Exactly 50 falls to the second outfit.
  if (chickSkin == kHarvestSkin) return r > 50 ? kHarvestOutfits[0] : kHarvestOutfits[1];
  if (chickSkin != kWinterSkin) return {};
  // Descending lower bounds, so the first one that r exceeds picks the outfit: 70 fails 80 but
  // passes 64, giving index 1. The top band is 20 wide and the others 16.
  constexpr float kAbove[5] = {80, 64, 48, 32, 16};
  for (int i = 0; i < 5; ++i)
    if (r > kAbove[i]) return kWinterOutfits[i];
  // Reached when r is 16 or less.
  return kWinterOutfits[5];
}

std::string_view SkinManager::RandomEventOutfit(int chickSkin) {
  // Each call draws again, so two calls for the same skin may return different outfits.
  return EventOutfit(chickSkin, Random::Range(0.0f, 100.0f));
}
