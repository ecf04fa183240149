/*
 * Builds the table of skeleton sets, registers it together with the pose and draw functions, and
 * paints a figure on request. A set's figure kind links the two halves: BuildAll gives it to the
 * set, and Draw switches on it to pick the drawing routine. Skins travel as indexes, resolved by
 * name beforehand, so the order of names in a set decides what a skin id means to the routines.
 * For the chick, a lazily built table parallel to the basic set's skins turns that index into a
 * look. Registration has to come before drawing, since that table reads the registered basic set.
 */
#include "art/figures/ChickArt.h"

#include <string>
#include <vector>

#include "art/SkeletonNames.h"
#include "art/figures/FigureParts.h"

namespace figures {
namespace {
using namespace SkeletonNames;

// --- the game's sets ------------------------------------------------------------

std::vector<AnimationInfo> ChickAnimations() {
  std::vector<AnimationInfo> a{
      {"idle", 1.6f, Motion::Idle},         {"walk", 0.6f, Motion::Walk},   {"happy", 0.7f, Motion::Happy},
      {"surprise", 1.0f, Motion::Surprise}, {"sleep", 2.4f, Motion::Sleep}, {"graduation", 1.6f, Motion::Graduation},
      {"touch", 0.4f, Motion::Touch},
  };
  // Stem i yields a standing and a walking entry with the same prop number: index 0 gives prop 1,
  // index 1 gives prop 2. ClassProps casts the pose's param back to ClassProp, so reordering the
  // stems without the enum would put the wrong prop in the wing.
  for (size_t i = 0; i < kClassAnimationStems.size(); ++i) {
    const int prop = static_cast<int>(i) + 1;  // ClassProp order follows the stems
    const std::string stem(kClassAnimationStems[i]);
    a.push_back({stem, 1.6f, Motion::ClassStand, prop});
    a.push_back({stem + "_walk", 0.6f, Motion::ClassWalk, prop});
  }
  return a;
}

// Collects skin names in first-seen order. The position of a name is its skin id, and Resolved()
// fills its table in the same order, so an inserted name shifts the ids after it.
std::vector<std::string> BasicSkins() {
  std::vector<std::string> skins;
  auto add = [&](std::string_view s) {
    // The source tables may name the same skin twice; a second copy would get an id that no lookup
    // by first match returns. The linear search keeps the order, which a set would lose.
    if (std::find(skins.begin(), skins.end(), s) == skins.end()) skins.emplace_back(s);
  };
  for (const KindLook& k : kKindLooks)
    if (k.dataSet == kBasic) add(k.skin);
  for (auto s : kHarvestOutfits) add(s);
  for (auto s : kWinterOutfits) add(s);
  for (auto s : kWalkSkinByGrade) add(s);
  for (auto s : kGraduationSkinByGrade) add(s);
  return skins;
}

std::vector<AnimationInfo> IconAnimations() { return {{"idle", 1.4f, Motion::Bob}, {"touch", 0.6f, Motion::Pop}}; }

std::vector<SkeletonData> BuildAll() {
  std::vector<SkeletonData> v;
  // The lists are taken by value and moved into the set, so a caller can pass a braced list or
  // give up its own vector, as the dice do.
  auto add = [&](std::string_view name, FigureKind f, std::vector<std::string> skins,
                 std::vector<AnimationInfo> anims) {
    v.emplace_back(std::string(name), f, std::move(skins), std::move(anims));
  };
  const std::string def(kDefaultSkin);
  add(kBasic, FigureKind::Chick, BasicSkins(), ChickAnimations());
  // The special figures get the chick's full animation list, so an animation name that works for
  // the chick works for them too. Their drawings call ClassProps and AnimationFx to show the same
  // props and effects.
  add(kCerberus, FigureKind::Cerberus, {def}, ChickAnimations());
  add(kSunfish, FigureKind::Sunfish, {def}, ChickAnimations());
  add(kCrab, FigureKind::Crab, {def}, ChickAnimations());
  add(kZeus, FigureKind::Zeus, {def}, ChickAnimations());
  add(kEgg, FigureKind::Egg, {def},
      {{"idle", 1.6f, Motion::Bob}, {"touch", 0.35f, Motion::Touch}, {"break", 0.9f, Motion::Break}});
  std::vector<AnimationInfo> dice{{"idle", 1.4f, Motion::Bob}};
  // The roll is named after its face and carries that face as its parameter: animation "4" has
  // param 4.
  for (int face = 1; face <= 6; ++face) dice.push_back({std::to_string(face), 0.9f, Motion::DiceRoll, face});
  add(kDice, FigureKind::Dice, {def}, std::move(dice));
  // The three entries share length and motion; the parameter alone tells the plain, jp and en
  // variants apart.
  add(kStamp, FigureKind::Stamp, {def},
      {{"idle", 0.6f, Motion::StampSlam, 0},
       {"idle_jp", 0.6f, Motion::StampSlam, 1},
       {"idle_en", 0.6f, Motion::StampSlam, 2}});
  add(kBox, FigureKind::Box, {def}, {{"box_on", 1.2f, Motion::BoxOn}, {"box_off", 2.0f, Motion::BoxOff}});
  add(kClassStart, FigureKind::ClassStart, {def},
      {{"class_start", 2.0f, Motion::Banner, 0},
       {"class_start_jp", 2.0f, Motion::Banner, 1},
       {"class_start_en", 2.0f, Motion::Banner, 2}});
  add(kHeart, FigureKind::Heart, {def}, IconAnimations());
  add(kFeather, FigureKind::Feather, {def}, IconAnimations());
  add(kStar, FigureKind::Star, {def}, IconAnimations());
  // List order matters here: Draw hands the skin's index on to DrawIcon, so candy is 0 and
  // songpyeon is 1.
  add(kItem, FigureKind::Item, {"candy", "songpyeon"}, IconAnimations());
  add(kReward, FigureKind::Reward, {"heart", "feather"}, {{"idle", 1.0f, Motion::Burst}});
  add(kSchool, FigureKind::School,
      {std::string(kSchoolSkinLine[0]), std::string(kSchoolSkinLine[1]), std::string(kSchoolSkinLine[2])},
      {{"idle", 2.4f, Motion::Sway}});
  add(kPrologue, FigureKind::Prologue, {"page1", "page2", "page3", "page4", "page5"}, {{"play", 2.6f, Motion::Story}});
  return v;
}

// --- dispatch -----------------------------------------------------------------

struct BasicLooks {
  // Borrowed pointers; an entry can be null when a skin has no look, and Draw then falls back to
  // PlainLook().
  std::vector<const LookDef*> bySkin;  // parallel to the basic set's skins
};
// The static is filled on the first call and kept for the rest of the run, which spares Draw a
// name lookup per frame. Skins that reach the basic set later would not appear in it.
const BasicLooks& Resolved() {
  static const BasicLooks r = [] {
    BasicLooks b;
    for (const std::string& s : SkeletonData::Basic().skins()) b.bySkin.push_back(FindLookDef(s));
    return b;
  }();
  return r;
}
}  // namespace
}  // namespace figures

using namespace figures;

int ChickArt::SkinId(const SkeletonData& data, std::string_view skin) { return data.SkinIndex(skin); }

bool ChickArt::HasDrawing(const SkeletonData& data, std::string_view skin) {
  // An empty name passes for the chick because it stands for the plain look. A name that is listed
  // in the basic set but has no look fails here, while other sets are judged by their skin list
  // alone.
  if (data.figure() == FigureKind::Chick) return skin.empty() || FindLookDef(skin) != nullptr;
  return data.HasSkin(skin);
}

void ChickArt::Draw(Painter& painter, const SkeletonData& data, int skinId, const FigurePose& pose, Vec2 size,
                    bool effects) {
  // A height of zero would divide by zero in the aspect below, and a negative one would flip the
  // figure.
  if (!painter.drawsAnything() || size.y <= 0) return;
  // Drawing routines work in a space 100 units tall: a size.y of 250 gives scale 2.5. The same
  // factor is used for x, so the width never stretches a figure; it reaches the wide drawings
  // through aspect instead, where 400 by 100 gives 4.
  const float scale = size.y / 100.0f;
  const float aspect = size.x / size.y;
  painter.PushTransform(Affine::Scale({scale, scale}));
  if (pose.alpha < 1) painter.PushTint({1, 1, 1, pose.alpha});
  Ctx c{painter, pose, effects};
  switch (data.figure()) {
    case FigureKind::Chick: {
      const auto& looks = Resolved().bySkin;
      // The id -1, an id past the end and a null entry all end in the plain look.
      const LookDef* look =
          skinId >= 0 && skinId < static_cast<int>(looks.size()) ? looks[static_cast<size_t>(skinId)] : nullptr;
      DrawChick(c, look ? *look : PlainLook());
      break;
    }
    case FigureKind::Cerberus:
      DrawCerberus(c);
      break;
    case FigureKind::Sunfish:
      DrawSunfish(c);
      break;
    case FigureKind::Crab:
      DrawCrab(c);
      break;
    case FigureKind::Zeus:
      // Zeus is drawn as a chick wearing a fixed look, so the skin id plays no part.
      DrawChick(c, ZeusLook());
      break;
    case FigureKind::Egg:
      DrawEgg(c);
      break;
    case FigureKind::Dice:
      DrawDice(c);
      break;
    case FigureKind::Stamp:
      DrawStamp(c);
      break;
    case FigureKind::Box:
      DrawBox(c);
      break;
    case FigureKind::ClassStart:
      DrawBanner(c, aspect);
      break;
    case FigureKind::Heart:
    case FigureKind::Feather:
    case FigureKind::Star:
    case FigureKind::Item:
      DrawIcon(c, data.figure(), skinId);
      break;
    case FigureKind::Reward:
      DrawReward(c, skinId);
      break;
    case FigureKind::School:
      DrawSchool(c, skinId, aspect);
      break;
    case FigureKind::Prologue:
      DrawPrologue(c, skinId, aspect);
      break;
  }
  // The test must match the one that pushed the tint, and the tint comes off before the transform,
  // or the painter's state would be left unbalanced for the next figure.
  if (pose.alpha < 1) painter.PopTint();
  painter.PopTransform();
}

void RegisterChickArt() { SkeletonData::Register(BuildAll(), {ChickArt::PoseAt, ChickArt::Draw}); }
