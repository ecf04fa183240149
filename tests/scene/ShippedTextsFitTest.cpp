// Every shipped text in the box it is drawn in, in Korean, Japanese and
// English: the labels of the school as built, the achievement notices and
// list entries, the new-graduate notice, the class panels' titles and the
// gallery's names. A text fits at its size or shrinks to fit above its floor.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "achievements/AchievementManager.h"
#include "achievements/AchievenmentListIngame.h"
#include "achievements/AchievenmentStack.h"
#include "achievements/UIAchievement.h"
#include "building/ClassManager.h"
#include "building/TeacherTextMaker.h"
#include "chicks/GraduationInfo.h"
#include "chicks/NewGraduationAlram.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/Locale.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TextRenderer.h"
#include "scene/Scenes.h"

namespace {
// Walks up from the object and puts each parent's name in front, giving a path such as
// Panels/GraduationPanel. A root yields just its own name.
std::string PathOf(const GameObject* o) {
  std::string p = o->name;
  for (const GameObject* q = o->parent(); q; q = q->parent()) p = q->name + "/" + p;
  return p;
}

// Misfits are collected instead of failing at once, so one run lists them all. The constructor
// sets the locale before the test body builds a scene, and the destructor sets English again even
// when an ASSERT ends the test early.
class ShippedTextsFit : public ::testing::TestWithParam<Language> {
 protected:
  // Only the target's text renderer is used, for measuring, so its 64 by 64 size has no bearing on
  // the boxes, which come from each label.
  ShippedTextsFit() : target(64, 64) { Locale::Set(GetParam()); }
  ~ShippedTextsFit() override { Locale::Set(Language::English); }

  // Measures any text against the box and style of t without writing to t, so one label can be
  // tried with many texts. Empty texts are skipped and not counted.
  void Check(const Text* t, const std::string& text, const std::string& where) {
    if (text.empty()) return;
    ++checked;
    TextRenderer& tr = *target.text();
    TextStyle s = t->style;
    // FitSize first picks the size, then Fits decides at that size. Both work on a copy of the
    // style, so the label keeps its own size for the next text.
    s.size = tr.FitSize(text, s, t->size);
    if (!tr.Fits(text, s, t->size)) misfits.push_back(where + ": \"" + text + "\"");
  }
  void CheckAll(Scene& scene) {
    for (const auto& r : scene.roots()) {
      std::vector<Text*> texts;
      r->GetComponentsInChildren(texts, true);
      for (const Text* t : texts) Check(t, t->text, PathOf(t->gameObject));
    }
  }
  void ExpectNoMisfits() {
    // Without this a scene that yields no texts would pass, since the list of misfits would be
    // empty too.
    EXPECT_GT(checked, 0);
    std::string all;
    for (const auto& m : misfits) all += "\n  " + m;
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " of " << checked << " texts do not fit:" << all;
  }
  OffscreenTarget target;
  std::vector<std::string> misfits;
  int checked = 0;
};

TEST_P(ShippedTextsFit, InTheSchoolItsPanelsAndNotices) {
  // Three saved classes, so the labels of built floors are among those checked.
  School s(SavedSchool(3));
  s.t.Step(2);
  CheckAll(s.t.scene());
  const TotalTextManager& tm = *TotalTextManager::THIS;

  // The texts the panels and notices fill in, each in its box.
  AchievementManager& am = *AchievementManager::instance;
  Scene& scene = s.t.scene();
  // The probes are made after CheckAll, so their template texts are not counted there; only the
  // filled-in texts are checked.
  GameObject* notice = scene.Instantiate(am.Stack->AchievementTemplate, am.Stack->gameObject, "Probe", false);
  auto* list = am.gameObject->GetComponent<AchievenmentListIngame>();
  GameObject* entry = scene.Instantiate(list->entryTemplate, am.Stack->gameObject, "ProbeEntry", false);
  // The notice and the list entry both carry a UIAchievement, so one loop fills either of them.
  for (GameObject* o : {notice, entry}) {
    auto* ui = o->GetComponent<UIAchievement>();
    for (int n = 0; n < static_cast<int>(am.AchievementList.size()); ++n) {
      // The list and the states share the index n. Set writes the labels, which is why Check reads
      // t->text afterwards.
      ui->Set(am.AchievementList[n], am.States[n], n);
      // A label may be null in one of the two layouts and is then skipped.
      for (const Text* t : {ui->Title, ui->Description, ui->Percent, ui->rewardText})
        if (t) Check(t, t->text, o->name + std::string(" ") + std::to_string(n));
    }
  }
  const auto* card = scene.Find("Panels/GraduationPanel")->GetComponentInChildren<GraduationInfo_floor>(true);
  // The card is dereferenced on the next line, so the test must stop here if it is missing.
  ASSERT_NE(card, nullptr);
  GameObject* graduate = scene.Instantiate(card->alarm, am.Stack->gameObject, "ProbeGraduate", false);
  auto* a = graduate->GetComponent<NewGraduationAlram>();
  for (size_t k = 0; k < tm.chiken_namestrings.size(); ++k) {
    Check(a->nameText, tm.chiken_namestrings[k], "new graduate name " + std::to_string(k));
    // Guards the index in case there are fewer descriptions than names.
    if (k < tm.chiken_desstrings.size())
      Check(a->desText, tm.chiken_desstrings[k], "new graduate description " + std::to_string(k));
  }
  // Pairs a label's path with a function that gives the text it shows for a class type.
  struct Slot {
    const char* text;
    std::function<std::string(int)> fill;
  };
  // The functions hold tm by reference, so they may be called only while the scene s lives. The
  // level line is tried with a two-digit level.
  const Slot slots[] = {
      {"NewClassPanel/Panel/Title", [&](int t) { return tm.classstrings[t]; }},
      {"ClassManagePanel/Panel/ClassName", [&](int t) { return tm.classstrings[t]; }},
      {"ClassLVPanel/Panel/Type",
       [&](int t) { return tm.classstrings[t] + " " + tm.ReturnUIstring(TotalTextManager::UITexts::레벨) + "12"; }},
      {"SpecialPanel/Title", [&](int t) { return tm.class_specialFurnitureNames[t]; }},
  };
  for (const Slot& slot : slots) {
    const Text* t = s.Find(slot.text)->GetComponent<Text>();
    // Sixteen class types, 0 to 15, each tried in the same label.
    for (int type = 0; type < 16; ++type)
      Check(t, slot.fill(type), std::string(slot.text) + " " + std::to_string(type));
  }
  // The staff room: every teacher's name on its card and in the popups, the
  // hiring prices, the effect of each number of teachers, the bubble lines.
  auto at = [&](const std::string& where) { return s.Find(where)->GetComponent<Text>(); };
  for (int k = 1; k <= 4; ++k)
    for (const std::string& where :
         {"TeacherManagePanel/Panel/Teacher" + std::to_string(k) + "Button/Name", std::string("HirePopup/Panel/Name"),
          std::string("NeedPopup/Panel/Name"), std::string("AssignPopup/Panel/Name")})
      for (int type = 0; type < 16; ++type) {
        // The names come in groups of five per type, so teacher 3 of type 2 is entry 2 * 5 + 3 =
        // 13. Place 0 of each group is not used here.
        Check(at(where), tm.chiken_namestrings[type * 5 + k], where + " " + std::to_string(type));
        // Teacher k has its price in column k + 2, so teacher 4 reads column 6.
        const float price = ClassManager::class_furniture_teacher[type][k + 2];
        // The popup puts words before the number while the card below shows the number alone, so
        // the same price is measured in both boxes.
        Check(at("HirePopup/Panel/Price"),
              tm.ReturnUIstring(TotalTextManager::UITexts::선생고용가격) + NumberText(price), "hire price");
        Check(at("TeacherManagePanel/Panel/Teacher" + std::to_string(k) + "Button/Can/Price"), NumberText(price),
              "card price");
      }
  for (const char* where : {"HirePopup/Panel/Description", "NeedPopup/Panel/Description"})
    Check(at(where), tm.ReturnUIstring(TotalTextManager::UITexts::선생고용조건), where);
  // One to four teachers read entries 16 to 19.
  for (int h = 1; h <= 4; ++h)
    Check(at("TeacherManagePanel/Panel/Effect"), ClassManager::class_teacherLvText[15 + h], "teacher effect");
  // The bubble lines are consecutive UI strings; the last one tried is kFirstLine + kLines - 1.
  for (int n = TeacherTextMaker::kFirstLine; n < TeacherTextMaker::kFirstLine + TeacherTextMaker::kLines; ++n)
    Check(at("Floor1/Teacher/Bubble/Text"), tm.ReturnUIstring(n), "teacher bubble " + std::to_string(n));
  ExpectNoMisfits();
}

TEST_P(ShippedTextsFit, InTheGallery) {
  // The gallery is a scene of its own, built from the shipped data without a school.
  TestScene t(TestScene::Build{}, [](Scene& s) { BuildGalleryScene(s, GameConfig{QH_SOURCE_DATA_DIR}); });
  t.Step(2);
  CheckAll(t.scene());
  ExpectNoMisfits();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ShippedTextsFit, ::testing::Values(Language::Korean, Language::Japanese, Language::English),
    [](const auto& info) {
      // Gives test names that end in ko, ja or en, so a failure names its language.
      return std::string(info.param == Language::Korean ? "ko" : info.param == Language::Japanese ? "ja" : "en");
    });
}  // namespace
