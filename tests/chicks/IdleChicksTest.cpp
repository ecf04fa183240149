// The idle figures: the stroller and its walls, the walker between points,
// the pacer and the festival fountain, all in game time.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestScene.h"
#include "chicks/Fchickspawner.h"
#include "chicks/HangAroundAtFloor.h"
#include "chicks/Hangaround.h"
#include "chicks/IdleChicksBuilder.h"
#include "chicks/ObjectPooler.h"
#include "chicks/floor15movearound.h"
#include "platform/GameObject.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {
constexpr int kFigures = 1, kWalls = 2;

// The limits start far out on the wrong side, so the first frame's position replaces both of them.
struct Stroll {
  float minX = 1e9f, maxX = -1e9f;
  int turnsWhileWalking = 0;
};

// A stroller starting at x = 0, optionally between walls at -300 and 300; watched for `seconds`.
Stroll Watch(bool walls, float seconds, float timeScale = 1, uint64_t seed = 7) {
  // The build callback fills this pointer while the scene is being constructed, so it is valid as
  // soon as the constructor returns.
  Hangaround* h = nullptr;
  TestScene t(TestScene::Build{}, [&](Scene& s) {
    GameObject* root = s.CreateRoot("Yard");
    if (walls) {
      AddWall(root, "Left", {-300, 0}, {40, 200}, kWalls);
      AddWall(root, "Right", {300, 0}, {40, 200}, kWalls);
    }
    h = AddStroller(root, "Stroller", {0, 0}, 100, 0, 0, kFigures);
  });
  // Seeding comes after the scene is built, so the random choices of the walk are the same for the
  // same seed whatever building it drew.
  Random::InitState(seed);
  Time::timeScale = timeScale;
  Stroll out;
  bool wasLeft = h->facingLeft();
  bool wasWalking = false;
  // The loop counts frames, 30 to a second, so 120 seconds are 3600 steps. The count does not
  // depend on the time scale, so a paused game is watched for just as long.
  for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
    t.Step();
    const float x = h->gameObject->transform.localPosition.x;
    out.minX = std::min(out.minX, x);
    out.maxX = std::max(out.maxX, x);
    // A turn in the middle of a walk (walking before and after) can only come from a wall.
    const bool walking = h->SG->animationName() == "walk";
    if (h->facingLeft() != wasLeft && walking && wasWalking) ++out.turnsWhileWalking;
    // Both are updated after the comparison, which needs the values of the previous frame.
    wasLeft = h->facingLeft();
    wasWalking = walking;
  }
  // The time scale is global, so it has to go back to 1 or every later test would run at this
  // speed.
  Time::timeScale = 1;
  return out;
}

// Both strolls use the same seed. The free one must get well past the place of a wall, which shows
// that the walls are what holds the second one back.
TEST(Hangaround, AStrollingChickTurnsAtAWallInsteadOfWalkingThrough) {
  const Stroll free = Watch(false, 120);
  EXPECT_TRUE(free.maxX > 340 || free.minX < -340);  // without walls this seed's stroll leaves the yard
  EXPECT_EQ(free.turnsWhileWalking, 0);
  const Stroll walled = Watch(true, 120);
  EXPECT_LT(walled.maxX, 300);
  EXPECT_GT(walled.minX, -300);
  EXPECT_GT(walled.turnsWhileWalking, 0);
}

// A stroll can stop right at a wall and the next one can begin in its direction. Eight seeds of
// 300 seconds each give that meeting many chances to happen.
TEST(Hangaround, AStrollThatEndsAgainstAWallDoesNotStartThroughIt) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    const Stroll walled = Watch(true, 300, 1, seed);
    EXPECT_LT(walled.maxX, 300) << seed;
    EXPECT_GT(walled.minX, -300) << seed;
  }
}

TEST(Hangaround, APausedGameStopsTheStroll) {
  const Stroll paused = Watch(false, 20, 0);
  EXPECT_FLOAT_EQ(paused.minX, 0);
  EXPECT_FLOAT_EQ(paused.maxX, 0);
}

// An end point has a single neighbour, so from 3 of 4 the walker can only go to 2, and with two
// points it goes back and forth. From 2 of 4 both 1 and 3 are allowed.
TEST(HangAroundAtFloor, TheEndsTurnBackAndTheMiddleGoesEitherWay) {
  struct Case {
    int from, count;
    std::vector<int> allowed;
  };
  const Case cases[] = {{3, 4, {2}}, {0, 4, {1}}, {1, 2, {0}}, {0, 2, {1}}, {2, 4, {1, 3}}};
  Random::InitState(3);
  for (const Case& c : cases) {
    std::vector<int> seen;
    // Forty draws from a fixed seed are plenty for both directions to turn up where two are
    // allowed.
    for (int i = 0; i < 40; ++i) {
      const int n = HangAroundAtFloor::NextPoint(c.from, c.count);
      if (std::find(seen.begin(), seen.end(), n) == seen.end()) seen.push_back(n);
    }
    // The points were collected in the order they were drawn, so they are sorted before being
    // compared.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, c.allowed) << c.from << " of " << c.count;
  }
}

TEST(HangAroundAtFloor, ItStartsOnTheNearestPointAndRestsOnEachOne) {
  HangAroundAtFloor* w = nullptr;
  TestScene t(TestScene::Build{}, [&](Scene& s) {
    GameObject* o = s.CreateRoot("Walker");
    // From 610 the points are 510, 210 and 90 units away, so the last one is the nearest.
    o->transform.localPosition = {610, 0, 0};
    w = o->AddComponent<HangAroundAtFloor>();
    w->movePoints = {{100, 0}, {400, 0}, {700, 0}};
    w->speed = 300;
  });
  t.Step();
  EXPECT_EQ(w->nowpoint, 1);  // it has left point 2, the nearest, for the only neighbour
  t.Step(30);                 // 300 units at 300 a second
  EXPECT_FLOAT_EQ(w->gameObject->transform.localPosition.x, 400);
  // Two seconds are less than the rest of three, so the walker must still be on the point.
  t.Step(30 * 2);  // resting 3 seconds
  EXPECT_FLOAT_EQ(w->gameObject->transform.localPosition.x, 400);
}

TEST(floor15movearound, ItPacesTwoSecondsEachWayInGameTime) {
  GameObject* o = nullptr;
  TestScene t(TestScene::Build{}, [&](Scene& s) {
    o = s.CreateRoot("Pacer");
    o->AddComponent<floor15movearound>();
  });
  t.Step(60);
  const float out = o->transform.localPosition.x;
  // Sixty frames are two seconds of walking. The margin is the distance covered in one frame, as
  // the turn may fall a frame early or late.
  EXPECT_NEAR(out, 2 * floor15movearound::kPaceSpeed, floor15movearound::kPaceSpeed / 30 + 0.01f);
  // The first 15 frames are half a second of rest, the other 60 the way back. The margin below is
  // twice as wide, since both ways can be off by a frame.
  t.Step(15 + 60);  // the rest, the turn and the walk back
  EXPECT_NEAR(o->transform.localPosition.x, 0, 2 * floor15movearound::kPaceSpeed / 30 + 0.01f);
  // The figure is turned around its vertical axis to walk back, so the angle must have passed a
  // quarter turn.
  EXPECT_GT(o->transform.localEulerAngles.y, 90);
}

int Taken(const ObjectPooler* p) {
  return static_cast<int>(std::count_if(p->pooledFchicks.begin(), p->pooledFchicks.end(),
                                        [](GameObject* c) { return c->activeInHierarchy(); }));
}

TEST(Fchickspawner, AboutThreeChicksASecondOfGameTimeWhileActiveAndNoneWhileNot) {
  struct Case {
    bool active;
    float timeScale;
    int seconds;
    int expected;  // one at once, then one every 0.3 s of game time (the last frame ends just short)
  };
  for (const Case c : {Case{true, 1, 3, 10}, Case{true, 0.5f, 6, 10}, Case{true, 1, 6, 20}, Case{false, 1, 6, 0}}) {
    ObjectPooler* pool = nullptr;
    GameObject* fountain = nullptr;
    TestScene t(TestScene::Build{}, [&](Scene& s) {
      pool = s.CreateRoot("Pool")->AddComponent<ObjectPooler>();
      // A hook that does nothing is enough, because the checks read only the parent, position and
      // scale of the chicks.
      pool->FestvalChickObj = [](GameObject*) {};
      fountain = s.CreateRoot("Fountain");
      fountain->transform.localPosition = {70, 500, 0};
      fountain->AddComponent<Fchickspawner>();
      fountain->SetActive(c.active);
    });
    Time::timeScale = c.timeScale;
    // One frame less than the full time keeps the count clear of a chick due exactly at the end.
    // For 3 seconds, 89 frames are 2.97 seconds, which hold nine intervals of 0.3, and with the
    // first chick that makes 10. Six seconds at half speed give the same 10.
    t.Step(c.seconds * 30 - 1);
    Time::timeScale = 1;
    EXPECT_EQ(Taken(pool), c.expected) << c.active << " " << c.timeScale << " " << c.seconds;
    for (GameObject* chick : pool->pooledFchicks) {
      if (!chick->activeInHierarchy()) continue;
      EXPECT_EQ(chick->parent(), fountain);
      EXPECT_FLOAT_EQ(chick->position().y, 500);
      EXPECT_FLOAT_EQ(chick->transform.localScale.x, 3);
    }
  }
}
}  // namespace
