#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <memory>

namespace SkeletonNames {
const std::array<KindLook, 80> kKindLooks{{
    // 0 Ethics
    {kBasic, "chicken"},
    {kBasic, "goodchick"},
    {kBasic, "gangster"},
    {kBasic, "volunteer"},
    {kBasic, "teacher"},
    // 1 Classics & History
    {kBasic, "chicken"},
    {kBasic, "graduate_student"},
    {kBasic, "official"},
    {kBasic, "seonbi"},
    {kBasic, "king"},
    // 2 Science
    {kBasic, "chicken"},
    {kBasic, "nerd"},
    {kBasic, "mechanic"},
    {kBasic, "researcher"},
    {kBasic, "astronaut"},
    // 3 Economics
    {kBasic, "chicken"},
    {kBasic, "beggar"},
    {kBasic, "bank"},
    {kBasic, "ceo"},
    {kBasic, "politician"},
    // 4 Music
    {kBasic, "busker"},
    {kBasic, "rapper"},
    {kBasic, "dj"},
    {kBasic, "rocker"},
    {kBasic, "kpop"},
    // 5 PE
    {kBasic, "fitness_soft"},
    {kBasic, "fitness_hard"},
    {kBasic, "boxer"},
    {kBasic, "climber"},
    {kBasic, "national_athlete"},
    // 6 Art & Design
    {kBasic, "street_artist"},
    {kBasic, "cartoonist"},
    {kBasic, "taylor"},
    {kBasic, "game_artist"},
    {kBasic, "fashion"},
    // 7 Cooking
    {kBasic, "glutton"},
    {kBasic, "chicken_boss"},
    {kBasic, "gourmet"},
    {kBasic, "youtuber"},
    {kBasic, "franchise"},
    // 8 Film & Media
    {kBasic, "leaflet"},
    {kBasic, "tree"},
    {kBasic, "camera"},
    {kBasic, "trophy"},
    {kBasic, "movie"},
    // 9 Swimming
    {kBasic, "swimming"},
    {kBasic, "surfer"},
    {kBasic, "haenyeo"},
    {kBasic, "duck"},
    {kBasic, "otter"},
    // 10 Nature Studies
    {kBasic, "picnic"},
    {kBasic, "stone"},
    {kBasic, "sunflower"},
    {kBasic, "raccoon"},
    {kBasic, "weather"},
    // 11 Moonlight Tales
    {kBasic, "monkey"},
    {kBasic, "bandit"},
    {kBasic, "werewolf"},
    {kBasic, "ghost"},
    {kBasic, "spirit"},
    // 12 Magic
    {kBasic, "mouse"},
    {kBasic, "zombie"},
    {kBasic, "broom"},
    {kBasic, "pellucid"},
    {kBasic, "wizard"},
    // 13 Underworld
    {kBasic, "devil"},
    {kBasic, "demon"},
    {kBasic, "golem"},
    {kCerberus, kDefaultSkin},
    {kBasic, "hades"},
    // 14 Ocean
    {kSunfish, kDefaultSkin},
    {kCrab, kDefaultSkin},
    {kBasic, "mermaid"},
    {kBasic, "turtle"},
    {kBasic, "poseidon"},
    // 15 Sky & Myth
    {kBasic, "albatross"},
    {kBasic, "thunder"},
    {kBasic, "angel"},
    {kBasic, "pontifex"},
    {kZeus, kDefaultSkin},
}};

KindLook KindLookOf(int type, int grade) {
  if (type < 0 || type > 15) return {kBasic, ""};
  if (grade < 0 || grade > 3) grade = 4;
  return kKindLooks[static_cast<size_t>(type * 5 + grade)];
}

StoreyAnimations AnimationsForStorey(int floor) {
  switch (floor) {
    case 1:
    case 2:
    case 4:
      return {"class_book_walk", "class_book"};
    case 3:
      return {"class_science_walk", "class_science"};
    case 5:
      return {"class_music_walk", "class_music"};
    case 6:
      return {"class_basketball_walk", "class_basketball"};
    case 7:
      return {"class_drawing_walk", "class_drawing"};
    case 8:
      return {"class_cook_walk", "class_cook"};
    case 9:
      return {"class_theater_walk", "class_theater"};
    case 10:
      return {"class_swimming_walk", "class_swimming"};
    case 11:
      return {"class_garden_walk", "class_garden"};
    case 12:
      return {"class_forest_walk", "class_forest"};
    case 13:
      return {"class_magiclab_walk", "class_magiclab"};
    case 14:
      return {"class_volcano_walk", "class_volcano"};
    case 15:
      return {"class_sea_walk", "class_sea"};
    case 16:
      return {"class_heaven_walk", "class_heaven"};
    default:
      return {"walk", "idle"};
  }
}

std::string_view LanguageSuffix(Language language) {
  switch (language) {
    case Language::Korean:
      return "";
    case Language::Japanese:
      return "_jp";
    default:
      return "_en";
  }
}
}  // namespace SkeletonNames

SkeletonData::SkeletonData(std::string name, FigureKind figure, std::vector<std::string> skins,
                           std::vector<AnimationInfo> animations)
    : name_(std::move(name)), figure_(figure), skins_(std::move(skins)), animations_(std::move(animations)) {}

bool SkeletonData::HasSkin(std::string_view skin) const {
  return skin.empty() || std::find(skins_.begin(), skins_.end(), skin) != skins_.end();
}

const AnimationInfo* SkeletonData::FindAnimation(std::string_view animation) const {
  for (const AnimationInfo& a : animations_)
    if (a.name == animation) return &a;
  return nullptr;
}

namespace {
using namespace SkeletonNames;

std::vector<AnimationInfo> ChickAnimations() {
  std::vector<AnimationInfo> a{
      {"idle", 1.6f, Motion::Idle},         {"walk", 0.6f, Motion::Walk},   {"happy", 0.7f, Motion::Happy},
      {"surprise", 1.0f, Motion::Surprise}, {"sleep", 2.4f, Motion::Sleep}, {"graduation", 1.6f, Motion::Graduation},
      {"touch", 0.4f, Motion::Touch},
  };
  for (size_t i = 0; i < kClassAnimationStems.size(); ++i) {
    const int prop = static_cast<int>(i) + 1;  // ClassProp order follows the stems
    const std::string stem(kClassAnimationStems[i]);
    a.push_back({stem, 1.6f, Motion::ClassStand, prop});
    a.push_back({stem + "_walk", 0.6f, Motion::ClassWalk, prop});
  }
  return a;
}

std::vector<std::string> BasicSkins() {
  std::vector<std::string> skins;
  auto add = [&](std::string_view s) {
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

std::vector<std::unique_ptr<SkeletonData>> BuildAll() {
  std::vector<std::unique_ptr<SkeletonData>> v;
  auto add = [&](std::string_view name, FigureKind f, std::vector<std::string> skins,
                 std::vector<AnimationInfo> anims) {
    v.push_back(std::make_unique<SkeletonData>(std::string(name), f, std::move(skins), std::move(anims)));
  };
  const std::string def(kDefaultSkin);
  add(kBasic, FigureKind::Chick, BasicSkins(), ChickAnimations());
  add(kCerberus, FigureKind::Cerberus, {def}, ChickAnimations());
  add(kSunfish, FigureKind::Sunfish, {def}, ChickAnimations());
  add(kCrab, FigureKind::Crab, {def}, ChickAnimations());
  add(kZeus, FigureKind::Zeus, {def}, ChickAnimations());
  add(kEgg, FigureKind::Egg, {def},
      {{"idle", 1.6f, Motion::Bob}, {"touch", 0.35f, Motion::Touch}, {"break", 0.9f, Motion::Break}});
  std::vector<AnimationInfo> dice{{"idle", 1.4f, Motion::Bob}};
  for (int face = 1; face <= 6; ++face) dice.push_back({std::to_string(face), 0.9f, Motion::DiceRoll, face});
  add(kDice, FigureKind::Dice, {def}, std::move(dice));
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
  add(kItem, FigureKind::Item, {"candy", "songpyeon"}, IconAnimations());
  add(kReward, FigureKind::Reward, {"heart", "feather"}, {{"idle", 1.0f, Motion::Burst}});
  add(kSchool, FigureKind::School,
      {std::string(kSchoolSkinLine[0]), std::string(kSchoolSkinLine[1]), std::string(kSchoolSkinLine[2])},
      {{"idle", 2.4f, Motion::Sway}});
  add(kPrologue, FigureKind::Prologue, {"page1", "page2", "page3", "page4", "page5"}, {{"play", 2.6f, Motion::Story}});
  return v;
}

const std::vector<std::unique_ptr<SkeletonData>>& Owned() {
  static const auto sets = BuildAll();
  return sets;
}
}  // namespace

const std::vector<const SkeletonData*>& SkeletonData::All() {
  static const std::vector<const SkeletonData*> all = [] {
    std::vector<const SkeletonData*> v;
    for (const auto& s : Owned()) v.push_back(s.get());
    return v;
  }();
  return all;
}

const SkeletonData* SkeletonData::Find(std::string_view name) {
  for (const SkeletonData* s : All())
    if (s->name() == name) return s;
  return nullptr;
}

const SkeletonData& SkeletonData::Basic() { return *All().front(); }
