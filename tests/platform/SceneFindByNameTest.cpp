#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SchoolFixture.h"
#include "TestScene.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {
// The plain walk the index stands in for: every path built, first active match in tree order, else the first.
GameObject* WalkFind(Scene& scene, const std::string& name) {
  GameObject *active = nullptr, *any = nullptr;
  std::function<void(GameObject*, const std::string&)> walk = [&](GameObject* o, const std::string& above) {
    const std::string p = above.empty() ? o->name.str() : above + "/" + o->name;
    const bool match = o->name == name || p == name ||
                       (p.size() > name.size() && p.ends_with(name) && p[p.size() - name.size() - 1] == '/');
    if (match) {
      if (!any) any = o;
      if (!active && o->activeInHierarchy()) active = o;
    }
    for (const auto& c : o->children()) walk(c.get(), p);
  };
  for (const auto& r : scene.roots()) walk(r.get(), "");
  return active ? active : any;
}

std::string PathOf(const GameObject* o) {
  std::string p = o->name;
  for (const GameObject* q = o->parent(); q; q = q->parent()) p = q->name + "/" + p;
  return p;
}

// Two panels with the same child names; the first is hidden.
struct Panels {
  TestScene t{false};
  GameObject* a = t.scene().CreateRoot("PanelA");
  GameObject* aClose = a->AddChild("Panel")->AddChild("CloseButton");
  GameObject* b = t.scene().CreateRoot("PanelB");
  GameObject* bClose = b->AddChild("Panel")->AddChild("CloseButton");
  GameObject* deep = bClose->AddChild("Panel")->AddChild("CloseButton");
  Panels() { a->SetActive(false); }
};

TEST(SceneFindByName, PicksTheFirstActiveMatchInTreeOrderElseTheFirst) {
  Panels p;
  const struct {
    const char* query;
    GameObject* Panels::*expected;
  } cases[] = {
      {"CloseButton", &Panels::bClose},                  // the hidden one comes first but is inactive
      {"Panel/CloseButton", &Panels::bClose},            // an ancestor before its descendant
      {"PanelA/Panel/CloseButton", &Panels::aClose},     // only a hidden match: still found
      {"PanelB/Panel/CloseButton", &Panels::bClose},     // the whole path
      {"CloseButton/Panel/CloseButton", &Panels::deep},  // a longer suffix
      {"PanelB", &Panels::b},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(p.t.scene().FindByName(c.query), p.*(c.expected)) << c.query;
    EXPECT_EQ(p.t.scene().FindByName(c.query), WalkFind(p.t.scene(), c.query)) << c.query;
  }
  for (const char* missing : {"anel/CloseButton", "Close", "PanelC/Panel/CloseButton", "/CloseButton", ""})
    EXPECT_EQ(p.t.scene().FindByName(missing), nullptr) << missing;
}

TEST(SceneFindByName, FollowsRenamesMovesAndDestroys) {
  Panels p;
  Scene& s = p.t.scene();
  p.bClose->name = "OkButton";
  EXPECT_EQ(s.FindByName("PanelB/Panel/OkButton"), p.bClose);
  EXPECT_EQ(s.FindByName("CloseButton"), p.deep);  // the one left active
  p.b->name = "PanelC";
  EXPECT_EQ(s.FindByName("PanelC/Panel/OkButton"), p.bClose);
  EXPECT_EQ(s.FindByName("PanelB/Panel/OkButton"), nullptr);
  // Moved under the hidden panel: found by its new path, and now inactive.
  p.bClose->SetParent(p.a);
  EXPECT_EQ(s.FindByName("PanelA/OkButton"), p.bClose);
  EXPECT_EQ(s.FindByName("CloseButton"), p.aClose);  // every match hidden: the first in tree order
  // Queued for destruction it is still there until the frame ends, then gone.
  Scene::Destroy(p.bClose);
  EXPECT_EQ(s.FindByName("OkButton"), p.bClose);
  p.t.Step();
  EXPECT_EQ(s.FindByName("OkButton"), nullptr);
  EXPECT_EQ(s.FindByName("CloseButton"), p.aClose);
}

// The matches of a query are kept between asks: every change that can alter
// them (or their order) must be seen by the next ask, and one that cannot
// (activation) must still pick the active match.
TEST(SceneFindByName, ARepeatedQueryFollowsEveryChangeMadeSinceTheLastAsk) {
  const char* queries[] = {"CloseButton",
                           "Panel/CloseButton",
                           "PanelA/Panel/CloseButton",
                           "PanelB/Panel/CloseButton",
                           "Panel",
                           "CloseButton/Panel/CloseButton",
                           "OkButton",
                           "Extra/CloseButton",
                           "PanelC/Panel/CloseButton"};
  const struct {
    const char* name;
    std::function<void(Panels&)> change;
  } cases[] = {
      {"hide the active match", [](Panels& p) { p.b->SetActive(false); }},
      {"show the hidden panel", [](Panels& p) { p.a->SetActive(true); }},
      {"rename the match", [](Panels& p) { p.bClose->name = "OkButton"; }},
      {"rename an ancestor", [](Panels& p) { p.b->name = "PanelC"; }},
      {"rename a new one into a match", [](Panels& p) { p.a->AddChild("Extra")->name = "CloseButton"; }},
      {"move a match under another parent", [](Panels& p) { p.deep->SetParent(p.a); }},
      {"move an ancestor to the roots", [](Panels& p) { p.bClose->parent()->SetParent(nullptr); }},
      {"reorder the roots", [](Panels& p) { p.a->SetAsLastSibling(); }},
      {"reorder siblings",
       [](Panels& p) {
         p.bClose->AddChild("Panel")->AddChild("CloseButton");
         p.deep->parent()->SetAsLastSibling();
       }},
      {"create a match in front",
       [](Panels& p) {
         p.t.scene().CreateRoot("Extra")->AddChild("CloseButton");
         p.a->SetAsLastSibling();
         p.b->SetAsLastSibling();
       }},
      {"destroy the active match",
       [](Panels& p) {
         Scene::Destroy(p.bClose);
         p.t.Step();
       }},
      {"destroy a whole panel",
       [](Panels& p) {
         Scene::Destroy(p.b);
         p.t.Step();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Panels p;
    Scene& s = p.t.scene();
    for (const char* q : queries) ASSERT_EQ(s.FindByName(q), WalkFind(s, q)) << q;  // asked before
    c.change(p);
    for (const char* q : queries) EXPECT_EQ(s.FindByName(q), WalkFind(s, q)) << q;
  }
}

TEST(SceneFindByName, AgreesWithTheWalkForEveryPathEndInTheSchool) {
  School school(SavedSchool(15));
  school.t.Step(3);
  Scene& s = school.t.scene();
  std::vector<GameObject*> all;
  std::function<void(GameObject*)> collect = [&](GameObject* o) {
    all.push_back(o);
    for (const auto& c : o->children()) collect(c.get());
  };
  for (const auto& r : s.roots()) collect(r.get());
  ASSERT_GT(all.size(), 500u);
  int checked = 0;
  for (GameObject* o : all) {
    const std::string path = PathOf(o);
    for (size_t at = 0; at != std::string::npos; at = path.find('/', at + 1)) {
      const std::string query = at == 0 ? path : path.substr(at + 1);
      ASSERT_EQ(s.FindByName(query), WalkFind(s, query)) << query;
      ++checked;
      if (checked > 4000) return;  // plenty; the walk is slow
    }
  }
}
}  // namespace
