// Owned and applied skins: the built panel (previews, tabs, arrows, apply and
// "Event" controls), granting, dressing the decorations and store chicks,
// the event outfit draw, and repairing bad saved state.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "CoreFixture.h"
#include "art/SkeletonNames.h"
#include "core/Base64.h"
#include "core/PrefArrays.h"
#include "core/TotalTextManager.h"
#include "platform/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/StartupScene.h"
#include "skins/SkinManager.h"
#include "skins/SkinPanelBuilder.h"
#include "ui/InfoPopupManager.h"

namespace {
using UI = TotalTextManager::UITexts;
using SkeletonNames::kWinterOutfits;

// Tells whether a skin name is one of the outfits drawn for winter. The order within
// kWinterOutfits does not matter.
bool IsWinterOutfit(const std::string& s) {
  return std::find(kWinterOutfits.begin(), kWinterOutfits.end(), s) != kWinterOutfits.end();
}

// The game's skin panel on the shipped texts, with two decorations and twelve store chicks.
class SkinPanel : public ::testing::Test {
 protected:
  // The build callback runs while t is being constructed and passes on the address of events.
  // Members are initialised in the order they are declared, so events and log must stay declared
  // before t.
  SkinPanel()
      : t(TestScene::Build{}, [this](Scene& s) {
          BuildStartupObjects(s, GameConfig{QH_SOURCE_DATA_DIR});
          GameObject* canvas = s.CreateRoot("Panels");
          auto* router = canvas->AddComponent<InfoPopupManager>();
          // The router keeps the panel, and Panel() below fetches it from there, so this must be
          // set before a test looks up a control.
          router->SkinPanel = BuildSkinPanel(canvas);
          SkinManager* m = FindSkinManager(s);
          GameObject* school = s.CreateRoot("School");
          for (int i = 0; i < 2; ++i)
            AddSchoolDecoration(m, school, "Deco" + std::to_string(i), {540, 900.0f + 300 * i}, {900, 120});
          for (int i = 0; i < 12; ++i)
            AddStoreChick(m, school, "StoreChick" + std::to_string(i), {90.0f * i, 100}, {100, 100});
          // Both logs write to the one events list, so it also shows the order of events. An event
          // with a parameter is recorded as in InfoOpen:SkinPanel, one without by its name alone.
          for (EventName n : {Events::InfoOpen, Events::EventPanelOpen})
            s.CreateRoot("log " + std::string(n.text()))->AddComponent<NamedEventLog>(n, &events);
        }) {
    // One frame runs before each test body, so the tests see the panel after its first update.
    t.Step();
  }

  SkinManager& m() { return *SkinManager::THIS; }
  GameObject* Panel() { return InfoPopupManager::THIS->SkinPanel; }
  GameObject* Obj(const std::string& path) { return Panel()->Find("Panel/" + path); }
  Button* Btn(const std::string& path) { return Obj(path)->GetComponent<Button>(); }
  std::string Label(const std::string& path) { return Obj(path)->GetComponent<Text>()->text; }
  // Fails on a disabled button instead of clicking it. The ASSERT leaves only this helper, so the
  // calling test goes on after the failure.
  void Click(const std::string& path) {
    Button* b = Btn(path);
    ASSERT_TRUE(b->IsInteractable()) << path;
    b->Click();
  }
  std::string Ui(int n) { return TotalTextManager::THIS->ReturnUIstring(n); }
  // Lists the skins in the order of the store chicks, so two results can be compared chick by
  // chick.
  std::vector<std::string> StoreSkins() {
    std::vector<std::string> v;
    for (SkeletonAnimation* c : m().매점병아리들) v.push_back(c->skinName());
    return v;
  }

  // Declared before t, which makes it live longer than the event logs in the scene that point to
  // it.
  std::vector<std::string> events;
  LogCapture log;
  TestScene t;
};

TEST_F(SkinPanel, NewGameOwnsAndAppliesSkinZeroOfBothLines) {
  EXPECT_EQ(m().가지고있는병아리스킨리스트, std::vector<int>{0});
  EXPECT_EQ(m().가지고있는학교스킨리스트, std::vector<int>{0});
  EXPECT_EQ(m().nowChickenSkinNum, 0);
  EXPECT_EQ(m().nowSchoolSkinNum, 0);
  for (const char* page : {"ChickPage", "SchoolPage"}) {
    SCOPED_TRACE(page);
    const std::string p = page;
    // The applied skin cannot be applied again: its button is disabled and its label says so.
    EXPECT_FALSE(Btn(p + "/ApplyButton")->interactable);
    EXPECT_EQ(Label(p + "/ApplyButton/Label"), Ui(UI::적용중));
    EXPECT_FALSE(Obj(p + "/Lock")->activeSelf());
    // The counter starts at 1, so skin 0 of the three reads 1 / 3.
    EXPECT_EQ(Label(p + "/Counter"), "1 / 3");
  }
  EXPECT_EQ(m().nowchickSkinInfo->skinName(), m().totalchickSkins[0]);
  EXPECT_EQ(m().nowschoolSkinInfo->skinName(), m().totalschoolSkins[0]);
  for (SkeletonAnimation* d : m().학교스킨적용할것들) EXPECT_EQ(d->skinName(), m().totalschoolSkins[0]);
  EXPECT_EQ(StoreSkins(), std::vector<std::string>(12, m().totalchickSkins[0]));
  // Searching for "kin" catches both "Skin" and "skin": a new game must start without a log line
  // about skins.
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("kin"), std::string::npos) << line;
}

TEST_F(SkinPanel, BrowsingStopsAtBothEndsAndShowsTheEventControls) {
  m().OpenSkinpanelButtonClick();
  // The router's event carries the panel's name, and the panel itself must be active as well.
  EXPECT_EQ(events, std::vector<std::string>{"InfoOpen:SkinPanel"});
  ASSERT_TRUE(Panel()->activeSelf());

  Click("PrevButton");  // at skin 0: nothing
  EXPECT_EQ(m().nowChickenSkinInfoNum, 0);
  Click("NextButton");
  EXPECT_EQ(m().nowChickenSkinInfoNum, 1);
  EXPECT_EQ(m().nowchickSkinInfo->skinName(), m().totalchickSkins[1]);
  EXPECT_FALSE(Btn("ChickPage/ApplyButton")->interactable);  // harvest skin: event only, no shortcut
  EXPECT_EQ(Label("ChickPage/ApplyButton/Label"), "Event");
  // The lock is shown on a skin that is not owned, whether or not its Event button can be pressed.
  EXPECT_TRUE(Obj("ChickPage/Lock")->activeSelf());
  Click("NextButton");
  Click("NextButton");  // at the last skin: nothing
  // Three clicks from skin 0 would lead to 3, but the last valid number is 2, so the third changes
  // nothing.
  EXPECT_EQ(m().nowChickenSkinInfoNum, 2);
  EXPECT_EQ(Label("ChickPage/Counter"), "3 / 3");
  EXPECT_EQ(Label("ChickPage/ApplyButton/Label"), "Event");

  // Skin 2 is not owned, so its button is a shortcut: it opens the event panel, closes this one
  // and applies nothing.
  Click("ChickPage/ApplyButton");
  EXPECT_EQ(events, (std::vector<std::string>{"InfoOpen:SkinPanel", "EventPanelOpen"}));
  EXPECT_FALSE(Panel()->activeSelf());
  EXPECT_EQ(m().nowChickenSkinNum, 0);
  // Neither browsing nor the shortcut may write to the store.
  EXPECT_FALSE(t.store.HasKey(SkinManager::kAppliedChickKey));

  // Opening again previews skin 0 on both pages.
  m().OpenSkinpanelButtonClick();
  EXPECT_EQ(m().nowChickenSkinInfoNum, 0);
  EXPECT_EQ(Label("ChickPage/ApplyButton/Label"), Ui(UI::적용중));
}

TEST_F(SkinPanel, TabsSwitchThePageAndTheLineTheArrowsBrowse) {
  m().OpenSkinpanelButtonClick();
  Click("SchoolTab");
  // schoolchick is true while the school page is selected. The button of the selected tab is
  // disabled, so only the other one can be pressed.
  EXPECT_TRUE(m().schoolchick);
  EXPECT_TRUE(Btn("ChickTab")->interactable);
  EXPECT_FALSE(Btn("SchoolTab")->interactable);
  EXPECT_FALSE(Obj("ChickPage")->activeSelf());
  EXPECT_TRUE(Obj("SchoolPage")->activeSelf());
  Click("NextButton");
  Click("NextButton");
  // The arrows move the preview of the selected line only: the school goes from 0 to 2 and the
  // chick preview stays at 0.
  EXPECT_EQ(m().nowSchoolSkinInfoNum, 2);
  EXPECT_EQ(m().nowschoolSkinInfo->skinName(), m().totalschoolSkins[2]);
  EXPECT_EQ(m().nowChickenSkinInfoNum, 0);
  EXPECT_TRUE(Btn("SchoolPage/ApplyButton")->interactable);
  EXPECT_EQ(Label("SchoolPage/ApplyButton/Label"), "Event");

  // The tab stays selected across a close and reopen.
  Click("CloseButton");
  m().OpenSkinpanelButtonClick();
  EXPECT_TRUE(m().schoolchick);
  EXPECT_TRUE(Obj("SchoolPage")->activeSelf());
  // Opening resets the preview from 2 to 0 although the chosen tab is kept.
  EXPECT_EQ(m().nowSchoolSkinInfoNum, 0);
  Click("ChickTab");
  EXPECT_FALSE(m().schoolchick);
  EXPECT_TRUE(Obj("ChickPage")->activeSelf());
  EXPECT_FALSE(Btn("ChickTab")->interactable);
}

TEST_F(SkinPanel, WinterGrantAppliesStoresAndDressesEverythingAnew) {
  // A grant does three things: adds the skin to the owned list, applies it, and stores both. No
  // separate apply is needed.
  m().AddChickenSkin(2);
  m().AddSchoolSkin(2);
  EXPECT_EQ(t.store.GetInt(SkinManager::kAppliedChickKey), 2);
  EXPECT_EQ(t.store.GetInt(SkinManager::kAppliedSchoolKey), 2);
  // Read back from the store, not from the manager's fields, so this proves that the list was
  // saved.
  EXPECT_EQ(PrefArrays::GetIntArray(SkinManager::kOwnedChickKey), (std::vector<int>{0, 2}));
  EXPECT_EQ(PrefArrays::GetIntArray(SkinManager::kOwnedSchoolKey), (std::vector<int>{0, 2}));
  for (SkeletonAnimation* d : m().학교스킨적용할것들) EXPECT_EQ(d->skinName(), m().totalschoolSkins[2]);

  // Each re-dressing draws every store chick's outfit anew.
  std::set<std::string> seen;
  // The outfits from the grant, kept so that each later draw can be compared with them.
  std::vector<std::string> before = StoreSkins();
  bool changed = false;
  for (int round = 0; round < 4; ++round) {
    // The outfits are looked at before the next draw, so four rounds of twelve chicks give 48
    // draws to collect from.
    for (const std::string& s : StoreSkins()) {
      EXPECT_TRUE(IsWinterOutfit(s)) << s;
      seen.insert(s);
    }
    m().InGameSetting();
    // One differing chick in any of the four draws is enough, since a single draw could repeat by
    // chance.
    changed = changed || StoreSkins() != before;
  }
  // At least four different outfits must turn up in the 48 draws; asking for every outfit would
  // make the test depend more on chance.
  EXPECT_GE(seen.size(), 4u);
  EXPECT_TRUE(changed);

  // A second grant of an owned skin does not repeat it in the list.
  m().AddChickenSkin(2);
  EXPECT_EQ(PrefArrays::GetIntArray(SkinManager::kOwnedChickKey), (std::vector<int>{0, 2}));
}

TEST_F(SkinPanel, ApplyingAnOwnedSkinStoresItAndRedresses) {
  // Granting skin 2 also applies it, which leaves skin 0 owned but not applied. The panel opens on
  // skin 0, so its button can be pressed.
  m().AddChickenSkin(2);
  m().OpenSkinpanelButtonClick();
  EXPECT_TRUE(Btn("ChickPage/ApplyButton")->interactable);
  EXPECT_EQ(Label("ChickPage/ApplyButton/Label"), Ui(UI::적용하기));
  Click("ChickPage/ApplyButton");
  EXPECT_EQ(m().nowChickenSkinNum, 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(t.store.GetInt(SkinManager::kAppliedChickKey, -1), 0);
  EXPECT_FALSE(Btn("ChickPage/ApplyButton")->interactable);
  EXPECT_EQ(Label("ChickPage/ApplyButton/Label"), Ui(UI::적용중));
  // Skin 0 has no outfit draw, so all twelve chicks wear the same skin.
  EXPECT_EQ(StoreSkins(), std::vector<std::string>(12, m().totalchickSkins[0]));
  Click("NextButton");
  Click("NextButton");
  EXPECT_EQ(Label("ChickPage/ApplyButton/Label"), Ui(UI::적용하기));  // owned now, not "Event"
  // Applying leaves the panel open, unlike the event shortcut.
  EXPECT_TRUE(Panel()->activeSelf());
}

TEST(SkinEventOutfit, DrawThresholdsAreStrict) {
  struct Case {
    int skin;
    float r;
    std::string_view outfit;
  };
  // A value on a threshold falls into the lower band. For skin 1, 50.01 gives hanbok1 and 50 gives
  // hanbok2; for skin 2, 80.01 gives santa and 80 gives rudolph. Numbers without an event outfit,
  // such as 0, 3 and -1, give an empty name.
  const Case cases[] = {{1, 100, "hanbok1"},
                        {1, 50.01f, "hanbok1"},
                        {1, 50, "hanbok2"},
                        {1, 0, "hanbok2"},
                        {2, 100, "santa"},
                        {2, 80.01f, "santa"},
                        {2, 80, "rudolph"},
                        {2, 64, "winter"},
                        {2, 48, "xmastree"},
                        {2, 32, "snowman"},
                        {2, 16.01f, "snowman"},
                        {2, 16, "gingerman"},
                        {2, 0, "gingerman"},
                        {0, 99, ""},
                        {3, 99, ""},
                        {-1, 99, ""}};
  for (const Case& c : cases) EXPECT_EQ(SkinManager::EventOutfit(c.skin, c.r), c.outfit) << c.skin << " " << c.r;
}

// The manager alone, on a store seeded as a test case says.
class SkinSavedState : public ::testing::Test {
 protected:
  // The seed runs inside the build, when the new scene's store is current, and before the manager
  // is added. Seeding after Make would come too late for the manager's loading.
  void Make(const std::function<void(PrefsStore&)>& seed) {
    t = std::make_unique<TestScene>(TestScene::Build{}, [&](Scene& s) {
      seed(PrefsStore::current());
      s.CreateRoot("SkinManager")->AddComponent<SkinManager>();
    });
    t->Step();
  }
  // A line that holds both words counts once, because the whole condition adds 0 or 1.
  int SkinLines() const {
    int n = 0;
    for (const std::string& line : log.Lines())
      n += line.find("SkinManager") != std::string::npos || line.find("스킨") != std::string::npos;
    return n;
  }
  // Declared before t, so it outlives the scene.
  LogCapture log;
  std::unique_ptr<TestScene> t;
};

TEST_F(SkinSavedState, BadSavedSkinsFallBackToSkinZeroWithOneLine) {
  // Returns a function that writes the list as the game saves it: an int block in Base64. The list
  // is copied into the function, so a case can keep it until Make runs it.
  auto ints = [](std::string_view key, std::vector<int> v) {
    return [key, v](PrefsStore& s) { s.SetString(key, Base64::Encode(PrefArrays::EncodeIntBlock(v))); };
  };
  // The last three fields are what must hold after loading: the owned list, the applied skin and
  // the number of log lines about skins.
  struct Case {
    const char* what;
    std::function<void(PrefsStore&)> seed;
    std::vector<int> owned;
    int applied;
    int lines;
  };
  // The first case is sound and logs nothing. Each of the others is repaired and logs one line,
  // however many things were wrong with it.
  const Case cases[] = {
      {"saved owned list and applied skin",
       [&](PrefsStore& s) {
         ints(SkinManager::kOwnedChickKey, {0, 1})(s);
         s.SetInt(SkinManager::kAppliedChickKey, 1);
       },
       {0, 1},
       1,
       0},
      {"applied but not owned", [](PrefsStore& s) { s.SetInt(SkinManager::kAppliedChickKey, 2); }, {0}, 0, 1},
      {"applied outside the line",
       [&](PrefsStore& s) {
         // The line has skins 0 to 2, so 7 falls back to 0 while the owned list stays as saved.
         ints(SkinManager::kOwnedChickKey, {0, 1, 2})(s);
         s.SetInt(SkinManager::kAppliedChickKey, 7);
       },
       {0, 1, 2},
       0,
       1},
      {"empty owned list", ints(SkinManager::kOwnedChickKey, {}), {0}, 0, 1},
      {"corrupt owned list",
       [](PrefsStore& s) { s.SetString(SkinManager::kOwnedChickKey, "%%not base64"); },
       {0},
       0,
       1},
      {"bool block as owned list",
       [](PrefsStore& s) {
         // This is valid Base64 with a block of the wrong kind, so decoding the text alone is not
         // enough to accept it.
         s.SetString(SkinManager::kOwnedChickKey, Base64::Encode(PrefArrays::EncodeBoolBlock({true})));
       },
       {0},
       0,
       1},
      {"entries outside, repeated, no 0",
       [&](PrefsStore& s) {
         // 9 and -1 are outside the line and the second 2 is a repeat, so they go; the missing 0
         // is added, giving 0 and 2. The applied skin 2 is still owned and stays.
         ints(SkinManager::kOwnedChickKey, {2, 9, -1, 2})(s);
         s.SetInt(SkinManager::kAppliedChickKey, 2);
       },
       {0, 2},
       2,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One capture serves all cases, so the lines of the case before must go first.
    log.Clear();
    Make(c.seed);
    SkinManager& m = *SkinManager::THIS;
    EXPECT_EQ(m.가지고있는병아리스킨리스트, c.owned);
    EXPECT_EQ(m.nowChickenSkinNum, c.applied);
    // Only chick keys are seeded, so the school line must come out as in a new game.
    EXPECT_EQ(m.가지고있는학교스킨리스트, std::vector<int>{0});
    EXPECT_EQ(SkinLines(), c.lines);
    // Destroys this scene before the next is built. Without it, Make would construct the new scene
    // while the old one still existed and destroy the old one only afterwards, with both sharing
    // the static THIS.
    t.reset();
  }
}

TEST_F(SkinSavedState, NumbersOutsideALineAreRefusedWithoutTouchingState) {
  Make([](PrefsStore&) {});
  SkinManager& m = *SkinManager::THIS;
  // Valid numbers are 0 to 2. The four calls here use 5, -1, 3 and -2, each of them just past or
  // beyond an end.
  m.ChickInfoSetting(5);
  EXPECT_EQ(m.nowChickenSkinInfoNum, 0);
  m.SchoolInfoSetting(-1);
  EXPECT_EQ(m.nowSchoolSkinInfoNum, 0);
  m.AddChickenSkin(3);
  m.AddSchoolSkin(-2);
  EXPECT_EQ(m.가지고있는병아리스킨리스트, std::vector<int>{0});
  EXPECT_EQ(m.nowSchoolSkinNum, 0);
  // A refused grant writes nothing, neither the owned list nor the applied skin.
  EXPECT_FALSE(t->store.HasKey(SkinManager::kOwnedChickKey));
  EXPECT_FALSE(t->store.HasKey(SkinManager::kAppliedSchoolKey));
  // One line for each of the four refused calls.
  EXPECT_EQ(SkinLines(), 4);
  m.ChickSkinApply();  // no panel, no router: only the event is sent
  // The preview number moves from 0 to 1 even though no panel was built to show it.
  m.ShowSkinInfo(1);
  EXPECT_EQ(m.nowChickenSkinInfoNum, 1);
}
}  // namespace
