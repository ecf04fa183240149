// The static labels fill their text from their own table at start (the alumni
// one also on every activation) and leave it as it is without a text manager.
#include <gtest/gtest.h>

#include "TestScene.h"
#include "core/TotalTextManager.h"
#include "hud/ShowingText.h"
#include "platform/ui/Text.h"

namespace {
// A one-text table whose English text of row k is `prefix` k.
TextAsset Table(const std::string& name, const std::string& prefix) {
  std::string s = "no,name,ko,en,ja\n";
  for (int k = 0; k < 10; ++k)
    s += std::to_string(k) + ",n," + prefix + std::to_string(k) + "," + prefix + std::to_string(k) + "," + prefix +
         std::to_string(k) + "\n";
  return {name, s, true};
}

template <class T>
Text* LabelWith(Scene& s, int row, int T::*selector) {
  GameObject* o = s.CreateRoot("Label");
  Text* t = o->AddComponent<Text>();
  t->text = "unset";
  (o->AddComponent<T>()->*selector) = row;
  return t;
}

TEST(ShowingText, EachLabelReadsItsOwnTableAtStart) {
  TestScene t(TestScene::Build{}, [](Scene& s) {
    auto* m = s.CreateRoot("TotalTextManager")->AddComponent<TotalTextManager>();
    m->uiTexts = Table("ui", "ui");
    m->ui_strings.resize(10);
    m->AlumniUI = Table("alumni", "al");
    m->Tutorial = Table("tutorial", "tu");
    m->Xmas = Table("xmas", "xm");
    m->Songpyeon = Table("songpyeon", "so");
  });
  TotalTextManager::THIS->SongpyeonSetting();
  Scene& s = t.scene();
  Text* ui = LabelWith(s, 3, &ShowingText::uiText);
  Text* alumni = LabelWith(s, 4, &ShowingText_Alumni::alumniText);
  Text* song = LabelWith(s, 5, &ShowingText_SonpyeonEvent::uiText);
  Text* xmas = LabelWith(s, 6, &ShowingText_XmasCandyEvent::uiText);
  Text* tutorial = LabelWith(s, 7, &ShowingText_Tutorial::uiText);
  t.Step();
  EXPECT_EQ(ui->text, "ui3");
  EXPECT_EQ(alumni->text, "al4");
  EXPECT_EQ(song->text, "so5");
  EXPECT_EQ(xmas->text, "xm6");
  EXPECT_EQ(tutorial->text, "tu7");
  EXPECT_EQ(ui->style.font, TotalTextManager::THIS->나눔고딕);

  // Only the alumni label fills again when it comes back.
  for (Text* l : {ui, alumni}) {
    l->text = "changed";
    l->gameObject->SetActive(false);
    l->gameObject->SetActive(true);
  }
  EXPECT_EQ(ui->text, "changed");
  EXPECT_EQ(alumni->text, "al4");
}

TEST(ShowingText, WithoutTheTextManagerTheTextStaysAsItWas) {
  TestScene t;
  Text* ui = LabelWith(t.scene(), 3, &ShowingText::uiText);
  t.Step();
  EXPECT_EQ(ui->text, "unset");
}
}  // namespace
