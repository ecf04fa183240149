/*
 * Drives a SkeletonAnimation through its names, track time, completion callback, poses and
 * drawing. The skeleton set decides which skins and animations can be found; SetAnimation starts a
 * track, a scene step or Advance moves it on, and Render draws the resulting pose. Drawings are
 * compared by a hash, by the number of shapes, or by the cache counters of an offscreen target.
 * The time scale is global, so the loop test sets it back to 1 before it goes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestScene.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlPainter.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {
// Hashes everything drawn, so two drawings can be compared.
class RecordingPainter final : public Painter {
 public:
  uint64_t hash = 1469598103934665603ull;
  int shapes = 0;
  bool anyColoured = false;
  void FillTriangles(const Vertex* v, int n, const int*, int) override {
    ++shapes;
    for (int i = 0; i < n; ++i) {
      // Positions count in eighths of a unit with the rest cut off: 10.30 and 10.37 both become
      // 82, while 10.38 becomes 83.
      Mix(static_cast<int64_t>(v[i].pos.x * 8));
      Mix(static_cast<int64_t>(v[i].pos.y * 8));
      // Packs red, green and blue, each 0 to 255, into one number without overlap. Alpha is not
      // part of the hash.
      Mix(static_cast<int64_t>(v[i].color.r * 255) * 65536 + static_cast<int64_t>(v[i].color.g * 255) * 256 +
          static_cast<int64_t>(v[i].color.b * 255));
      // Black and fully transparent vertices do not count as colour, which is what the silhouette
      // test relies on.
      if (v[i].color.a > 0 && v[i].color.r + v[i].color.g + v[i].color.b > 0) anyColoured = true;
    }
  }
  // Text adds to the hash by its characters alone, not by its place or style, and does not count
  // as a shape.
  void DrawText(std::string_view text, const TextStyle& style, Rect) override {
    hash = HashKey(text, hash);
    if (style.color.r + style.color.g + style.color.b > 0) anyColoured = true;
  }
  Vec2 MeasureText(std::string_view, const TextStyle&, float) override { return {}; }

 private:
  // Multiplying after each xor makes the order matter, so the same values drawn in another
  // sequence give a different hash.
  void Mix(int64_t v) { hash = (hash ^ static_cast<uint64_t>(v)) * 1099511628211ull; }
};

uint64_t DrawingOf(SkeletonAnimation& sg) {
  RecordingPainter p;
  sg.Render(p);
  return p.hash;
}

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  SkeletonAnimationTest() {
    obj = t.scene().CreateRoot("Chick");
    sg = obj->AddComponent<SkeletonAnimation>();
  }
  TestScene t;
  // The scene in t owns both the object and its component; these plain pointers are valid as long
  // as t lives.
  GameObject* obj;
  SkeletonAnimation* sg;
};

TEST_F(SkeletonAnimationTest, UnknownNamesLogOncePerCallAndFallBack) {
  ASSERT_TRUE(sg->SetSkin("king"));
  ASSERT_TRUE(sg->SetAnimation("walk", true));
  t.Step(3);
  // The reference is a new component with no skin or track set. It is drawn before the log capture
  // starts, so nothing it might log is counted.
  const uint64_t plain = [&] {
    SkeletonAnimation ref;
    return DrawingOf(ref);
  }();

  LogCapture log;
  EXPECT_FALSE(sg->SetSkin("no_such_skin"));
  EXPECT_EQ(sg->skinName(), "");
  EXPECT_FALSE(sg->SetAnimation("no_such_animation", true));
  EXPECT_FALSE(sg->SetAnimation("no_such_animation", false));
  EXPECT_EQ(sg->animationName(), "");
  EXPECT_EQ(sg->pose(), FigurePose{});
  // One line for the skin and one for each animation call: a repeated bad name is logged again.
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_TRUE(log.Contains("no_such_skin"));
  EXPECT_TRUE(log.Contains("no_such_animation"));
  EXPECT_EQ(DrawingOf(*sg), plain) << "an unknown skin draws the plain chick in the setup pose";
  t.Step(5);
  EXPECT_EQ(sg->pose(), FigurePose{}) << "no track: the figure stays in the setup pose";

  log.Clear();
  // An unknown set falls back to "basic", and the skin "default" is then looked up there and not
  // found either, hence two lines.
  EXPECT_FALSE(sg->SetSkeletonData("no_such_set", "default"));
  EXPECT_EQ(sg->skeletonDataName(), "basic");
  EXPECT_EQ(log.Lines().size(), 2u) << "the set and then its starting skin, one line each";

  log.Clear();
  EXPECT_TRUE(sg->SetSkeletonData("crab", "default"));
  EXPECT_TRUE(sg->SetSkin(""));
  EXPECT_TRUE(sg->SetAnimation("happy", true));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SkeletonAnimationTest, OneShotCompletesOnceAndHoldsItsLastFrame) {
  std::vector<std::string> done;
  sg->onComplete = [&](const std::string& a) { done.push_back(a); };
  ASSERT_TRUE(sg->SetAnimation("touch", false));  // 0.4 s: 12 frames at 30 fps
  // Eleven steps are 0.367 s, just short of the end; three more reach 0.467 s and pass it.
  t.Step(11);
  EXPECT_TRUE(done.empty());
  t.Step(3);
  EXPECT_EQ(done, std::vector<std::string>{"touch"});
  EXPECT_TRUE(sg->isComplete());
  const FigurePose last = sg->pose();
  t.Step(30);
  EXPECT_EQ(done.size(), 1u);
  EXPECT_EQ(sg->pose(), last);
}

TEST_F(SkeletonAnimationTest, LoopsCompleteOncePerLoopInGameTime) {
  struct Case {
    float figureScale, gameScale;
    int frames, loops;
  };
  // walk lasts 0.6 s; 95 frames are 3.17 s of real time.
  const Case cases[] = {{1, 1, 95, 5}, {2, 1, 95, 10}, {1, 0.5f, 95, 2}, {1, 0, 95, 0}};
  // The expected counts are whole loops: 3.17 / 0.6 gives 5, double speed 6.33 / 0.6 gives 10,
  // half speed 1.58 / 0.6 gives 2, and a stopped game gives 0.
  for (const Case& c : cases) {
    int loops = 0;
    // The callback refers to a local of this round, so it has to be replaced before the track
    // moves again. The next round, or the code after the loop, does that first.
    sg->onComplete = [&](const std::string& a) {
      EXPECT_EQ(a, "walk");
      ++loops;
    };
    sg->timeScale = c.figureScale;
    Time::timeScale = c.gameScale;
    // Setting the same animation again restarts it at zero. Otherwise the time left over from one
    // case would carry into the next and could add a loop.
    sg->SetAnimation("walk", true);
    t.Step(c.frames);
    EXPECT_EQ(loops, c.loops) << "figure x" << c.figureScale << ", game x" << c.gameScale;
  }
  Time::timeScale = 1;
  sg->timeScale = 1;

  int loops = 0;
  sg->onComplete = [&](const std::string&) { ++loops; };
  sg->SetAnimation("walk", true);
  sg->Advance(1.9f);  // one long frame spans three loop ends
  EXPECT_EQ(loops, 3);
  // 1.9 s less three loops of 0.6 s leaves 0.1 s.
  EXPECT_NEAR(sg->trackTime(), 0.1f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, CallbackMayReplaceTheTrackOrHideTheFigure) {
  int calls = 0;
  sg->onComplete = [&](const std::string&) {
    ++calls;
    // This runs from inside Advance, at the first loop end at 0.6 s. The other 1.3 s must not be
    // spent on the new track, so "idle" stands at 0.
    sg->SetAnimation("idle", true);
  };
  sg->SetAnimation("walk", true);
  sg->Advance(1.9f);
  EXPECT_EQ(calls, 1) << "the rest of the long frame is dropped once the track changed";
  EXPECT_EQ(sg->animationName(), "idle");
  EXPECT_FLOAT_EQ(sg->trackTime(), 0);

  calls = 0;
  sg->onComplete = [&](const std::string&) {
    ++calls;
    obj->SetActive(false);
  };
  sg->SetSkeletonData("egg", "default");
  ASSERT_TRUE(sg->SetAnimation("break", false));
  t.Step(40);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(obj->activeSelf());
}

TEST_F(SkeletonAnimationTest, SetupPoseResetsAtOnceAndTheTrackPosesAgain) {
  sg->SetAnimation("happy", true);
  t.Step(5);
  ASSERT_NE(sg->pose(), FigurePose{});
  const float time = sg->trackTime();
  // Only the pose is reset; the track keeps its name and time. Refresh, or the next step,
  // therefore poses the figure from the track again.
  sg->SetToSetupPose();
  EXPECT_EQ(sg->pose(), FigurePose{});
  EXPECT_FLOAT_EQ(sg->trackTime(), time);
  EXPECT_EQ(sg->animationName(), "happy");
  sg->Refresh();
  EXPECT_NE(sg->pose(), FigurePose{});
  sg->SetToSetupPose();
  t.Step(1);
  EXPECT_NE(sg->pose(), FigurePose{});
}

TEST_F(SkeletonAnimationTest, SwitchingSetsKeepsASharedAnimation) {
  sg->SetSkin("king");
  sg->SetAnimation("class_sea_walk", true);
  t.Step(4);
  EXPECT_TRUE(sg->SetSkeletonData("cerberus", "default"));
  EXPECT_EQ(sg->skinName(), "default");
  // Both sets know this walk, so it carries on, while the skin "king" is not kept. An animation is
  // dropped only when the new set lacks it.
  EXPECT_EQ(sg->animationName(), "class_sea_walk");
  EXPECT_TRUE(sg->SetSkeletonData("basic"));
  EXPECT_EQ(sg->skinName(), "") << "a set starts on its starting skin";
  EXPECT_TRUE(sg->SetSkeletonData("dice"));
  EXPECT_EQ(sg->animationName(), "") << "the die has no walk";
}

TEST_F(SkeletonAnimationTest, BlackTintDrawsASilhouetteWithoutEffects) {
  for (const char* skin : {"king", "graduation_s", "wizard"}) {
    sg->SetSkin(skin);
    sg->SetAnimation("happy", true);
    t.Step(7);
    // Nothing steps between the two renders, so they show the same pose and differ only in tint.
    RecordingPainter lit, dark;
    sg->color = Color::White();
    sg->Render(lit);
    sg->color = Color::Black();
    sg->Render(dark);
    EXPECT_FALSE(dark.anyColoured) << skin;
    EXPECT_LT(dark.shapes, lit.shapes) << skin << ": glows and hearts are left out";
  }
}
// A walking chick is a cycle of posed pictures: one per 1/30 s step, each
// recorded once, and a pose between steps reuses its step's picture.
TEST_F(SkeletonAnimationTest, WalkingChickIsACycleOfPosedPictures) {
  OffscreenTarget target(540, 960);
  ASSERT_TRUE(target.ok());
  sg->SetSkin("king");
  ASSERT_TRUE(sg->SetAnimation("walk", true));
  const float duration = sg->skeletonData().FindAnimation("walk")->duration;
  // Rounded rather than cut off, so that a product slightly under 18 still gives 18 steps.
  const int steps = static_cast<int>(std::lround(duration * 30));
  auto frame = [&](Painter& p) {
    p.PushTransform(Affine::Translate({540, 960}));
    sg->Render(p);
    p.PopTransform();
  };
  int records = 0;
  for (int i = 0; i < 2 * steps; ++i) {
    target.Render(frame);
    // The counter covers the latest Render alone, so it is summed over the frames.
    records += target.painter()->stats().cacheRecords;
    if (i == steps - 1) {
      EXPECT_EQ(records, steps) << "one picture a step over the first cycle";
    }
    // Advancing after the draw makes the first picture the one at time 0.
    sg->Advance(1.0f / 30);
  }
  EXPECT_EQ(records, steps) << "the second cycle draws only recorded pictures";
  // 4 ms is far less than the 33 ms of a step, so the pose still belongs to the same picture.
  sg->Advance(0.004f);  // between steps
  target.Render(frame);
  EXPECT_EQ(target.painter()->stats().cacheRecords, 0);
  EXPECT_EQ(target.painter()->stats().cachedDraws, 1);
  // Another look is another picture; the setup pose too.
  sg->SetSkin("wizard");
  target.Render(frame);
  EXPECT_EQ(target.painter()->stats().cacheRecords, 1);
  sg->SetToSetupPose();
  target.Render(frame);
  EXPECT_EQ(target.painter()->stats().cacheRecords, 1);
}
}  // namespace
