/*
 * Checks when overlapping colliders are told that they meet and part. Small components write each
 * callback as a line into a shared log, and the tests move objects, step a test scene and compare
 * the lines in order. The log and the table of layers that may meet outlive a single test, so each
 * test clears the log first and the layer test restores its setting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestScene.h"
#include "platform/GameObject.h"
#include "platform/physics/TriggerContacts.h"

namespace {
std::vector<std::string> g_log;

// An enter line ends with "#" and the tag of the other collider, as in "Chick enter
// Teleport#Teleport", and an exit line has no tag.
class Reporter : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override {
    g_log.push_back(gameObject->name + " enter " + other->gameObject->name + "#" + other->tag());
  }
  void OnTriggerExit2D(Collider2D* other) override {
    g_log.push_back(gameObject->name + " exit " + other->gameObject->name);
  }
};

class Deactivator : public Component {
 public:
  void OnTriggerEnter2D(Collider2D*) override { gameObject->SetActive(false); }
};

// The boxes are 100 by 100, so two bodies at the same height overlap when their x positions are
// less than 100 apart.
GameObject* Body(Scene& s, const std::string& name, Vec2 at, const std::string& tag = "Untagged") {
  GameObject* o = s.CreateRoot(name);
  o->tag = tag;
  o->transform.localPosition = {at.x, at.y, 0};
  o->AddComponent<BoxCollider2D>()->size = {100, 100};
  o->AddComponent<Reporter>();
  return o;
}

TEST(TriggerContacts, EnterAndExitReachBothObjectsOncePerContact) {
  g_log.clear();
  TestScene t;
  GameObject* chick = Body(t.scene(), "Chick", {0, 0}, "Chick");
  Body(t.scene(), "Teleport", {500, 0}, "Teleport");
  t.Step(3);
  EXPECT_TRUE(g_log.empty());
  // 450 is 50 away from the other body at 500, so they overlap. At 0 before and 1000 later the
  // distance is 500.
  chick->transform.localPosition.x = 450;
  t.Step(3);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Chick enter Teleport#Teleport", "Teleport enter Chick#Chick"}));
  g_log.clear();
  chick->transform.localPosition.x = 1000;
  // Both sides are told of the end as well, in the same order as at the start.
  t.Step(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Chick exit Teleport", "Teleport exit Chick"}));
}

TEST(TriggerContacts, ObjectsLeavingDuringACallbackEndTheirPairsQuietly) {
  g_log.clear();
  TestScene t;
  GameObject* a = Body(t.scene(), "A", {0, 0});
  // A switches itself off inside its own enter callback, so its pair has to go away while contacts
  // are still being reported.
  a->AddComponent<Deactivator>();
  Body(t.scene(), "B", {50, 0});
  t.Step(2);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(TriggerContacts::pairCount(), 0u);
  // Reactivated later, it meets B again.
  g_log.clear();
  // Otherwise A would switch itself off again at the next contact.
  a->GetComponent<Deactivator>()->SetEnabled(false);
  a->SetActive(true);
  t.Step(2);
  // One enter line for each side, and the second step adds none.
  EXPECT_EQ(g_log.size(), 2u);
}
TEST(TriggerContacts, LayersSetApartNeverMeet) {
  g_log.clear();
  TestScene t;
  constexpr int kBirds = 5;
  TriggerContacts::SetLayersMeet(kBirds, kBirds, false);
  GameObject* a = Body(t.scene(), "A", {0, 0});
  GameObject* b = Body(t.scene(), "B", {50, 0});
  Body(t.scene(), "Zone", {25, 0});
  // The layers are set before the first step, so the birds never get the chance to pair up on the
  // default layer.
  a->GetComponent<BoxCollider2D>()->layer = kBirds;
  b->GetComponent<BoxCollider2D>()->layer = kBirds;
  t.Step(2);
  EXPECT_FALSE(TriggerContacts::LayersMeet(kBirds, kBirds));
  EXPECT_TRUE(TriggerContacts::LayersMeet(kBirds, 0));
  // Both birds meet the zone, never each other.
  EXPECT_EQ(TriggerContacts::pairCount(), 2u);
  EXPECT_EQ(std::count_if(g_log.begin(), g_log.end(), [](const std::string& l) { return l.starts_with("A enter B"); }),
            0);
  // Two pairs, each reported to both of its objects, give four lines.
  EXPECT_EQ(g_log.size(), 4u);
  // The birds still overlap, so allowing the meeting starts their pair at the next step. The pairs
  // with the zone are already running and log nothing new. It also returns the shared layer table
  // to its earlier state.
  TriggerContacts::SetLayersMeet(kBirds, kBirds, true);
  g_log.clear();
  t.Step(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"A enter B#Untagged", "B enter A#Untagged"}));
}
}  // namespace
