// Skeleton data sets: named figures with their named skins and named
// animations, plus the tables of names the game plays on them.
//
// Contract:
// - SkeletonData::Find(name) returns the set or nullptr; sets live for the
//   whole process and never change, so pointers to them stay valid.
// - A set's skins and animations are looked up by exact name. The empty skin
//   name is the set's plain setup look and always exists.
// - Every skin and animation name in the tables below exists in the set the
//   table names (tests check it); the drawings are in ChickArt.
// - Animations carry a duration; whether they loop is the caller's choice.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Locale.h"

// What a set draws.
enum class FigureKind {
  Chick,
  Cerberus,
  Sunfish,
  Crab,
  Zeus,  // chick figures (share the chick animations)
  Egg,
  Dice,
  Stamp,
  Box,
  ClassStart,  // props of the round, minigame and icons
  Heart,
  Feather,
  Star,
  Item,
  Reward,
  School,    // currency effects, reward burst, school decoration
  Prologue,  // the five story pages of the first start
};

// How an animation moves the figure; ChickArt turns (motion, time) into a pose.
enum class Motion {
  Idle,
  Walk,
  Happy,
  Surprise,
  Sleep,
  Graduation,
  Touch,
  ClassStand,
  ClassWalk,  // param: ClassProp
  Break,      // egg shell breaks open
  BoxOn,
  BoxOff,
  DiceRoll,   // param: the face 1..6 it lands on
  StampSlam,  // param: language 0 ko, 1 ja, 2 en
  Banner,     // param: language 0 ko, 1 ja, 2 en
  Bob,
  Pop,
  Burst,
  Sway,
  Story,  // a prologue page playing out
};

// The prop a class animation shows (one per class storey kind).
enum class ClassProp {
  None,
  Book,
  Science,
  Music,
  Basketball,
  Drawing,
  Cook,
  Theater,
  Swimming,
  Garden,
  Forest,
  MagicLab,
  Volcano,
  Sea,
  Heaven,
};

struct AnimationInfo {
  std::string name;
  float duration = 1;  // seconds at timeScale 1
  Motion motion = Motion::Idle;
  int param = 0;
};

class SkeletonData {
 public:
  static const SkeletonData* Find(std::string_view name);
  static const SkeletonData& Basic();
  static const std::vector<const SkeletonData*>& All();

  const std::string& name() const { return name_; }
  FigureKind figure() const { return figure_; }
  bool isChickFigure() const { return figure_ <= FigureKind::Zeus; }
  const std::vector<std::string>& skins() const { return skins_; }
  const std::vector<AnimationInfo>& animations() const { return animations_; }
  bool HasSkin(std::string_view skin) const;
  const AnimationInfo* FindAnimation(std::string_view animation) const;

  SkeletonData(std::string name, FigureKind figure, std::vector<std::string> skins,
               std::vector<AnimationInfo> animations);

 private:
  std::string name_;
  FigureKind figure_;
  std::vector<std::string> skins_;  // without the empty setup skin
  std::vector<AnimationInfo> animations_;
};

// --- the game's names ----------------------------------------------------

namespace SkeletonNames {
inline constexpr std::string_view kBasic = "basic";
inline constexpr std::string_view kCerberus = "cerberus";
inline constexpr std::string_view kSunfish = "sunfish";
inline constexpr std::string_view kCrab = "crab";
inline constexpr std::string_view kZeus = "zeus";
inline constexpr std::string_view kDefaultSkin = "default";  // the one skin of each special set

// The look of a chick kind: a skin of a data set.
struct KindLook {
  std::string_view dataSet;
  std::string_view skin;
};
// All 80 kinds in kind order (class type * 5 + grade), for galleries.
extern const std::array<KindLook, 80> kKindLooks;
// The kind's look; a grade outside 0..3 takes the grade-4 column, a type
// outside 0..15 gets the plain basic chick (skin "").
KindLook KindLookOf(int type, int grade);

// Event outfits of the basic set: harvest (chick skin 1) and winter (chick skin 2).
inline constexpr std::array<std::string_view, 2> kHarvestOutfits{"hanbok1", "hanbok2"};
inline constexpr std::array<std::string_view, 6> kWinterOutfits{"santa",    "rudolph", "winter",
                                                                "xmastree", "snowman", "gingerman"};
// Walking chicks by grade, and the same chicks once in the graduation area.
inline constexpr std::array<std::string_view, 5> kWalkSkinByGrade{"normal", "normal_c", "normal_b", "normal_b",
                                                                  "normal_s"};
inline constexpr std::array<std::string_view, 5> kGraduationSkinByGrade{"graduation", "graduation_c", "graduation_b",
                                                                        "graduation_b", "graduation_s"};
// Suggested skin lines of the skin panel: chick skins and school skins by number.
inline constexpr std::array<std::string_view, 3> kChickSkinLine{"normal", "hanbok1", "santa"};
inline constexpr std::array<std::string_view, 3> kSchoolSkinLine{"basic", "harvest", "winter"};

// Animations of every chick figure set.
inline constexpr std::array<std::string_view, 7> kChickAnimations{"idle",  "walk",       "happy", "surprise",
                                                                  "sleep", "graduation", "touch"};
// Walk and stand animation of a storey by its location code (0 bottom, 1..15 classes, 16 heaven).
struct StoreyAnimations {
  std::string_view walk;
  std::string_view stand;
};
StoreyAnimations AnimationsForStorey(int nowFloornum);
inline constexpr std::array<std::string_view, 14> kClassAnimationStems{
    "class_book",     "class_science", "class_music",    "class_basketball", "class_drawing",
    "class_cook",     "class_theater", "class_swimming", "class_garden",     "class_forest",
    "class_magiclab", "class_volcano", "class_sea",      "class_heaven"};

// Other sets and the names played on them.
inline constexpr std::string_view kEgg = "egg";                // "break" once; "idle", "touch"
inline constexpr std::string_view kDice = "dice";              // "1".."6" once; "idle"
inline constexpr std::string_view kStamp = "stamp";            // "idle" (ko), "idle_jp", "idle_en" once
inline constexpr std::string_view kBox = "box";                // "box_on", "box_off" looping
inline constexpr std::string_view kClassStart = "classstart";  // "class_start", "class_start_jp", "class_start_en" once
inline constexpr std::string_view kHeart = "heart";            // "touch" once; "idle"
inline constexpr std::string_view kFeather = "feather";
inline constexpr std::string_view kStar = "star";
inline constexpr std::string_view kItem = "item";          // skins "candy", "songpyeon"
inline constexpr std::string_view kReward = "reward";      // "idle" once: a burst; skins "heart", "feather"
inline constexpr std::string_view kSchool = "school";      // school decoration; skins of kSchoolSkinLine; "idle"
inline constexpr std::string_view kPrologue = "prologue";  // skins "page1".."page5"; "play" once
// The language suffix of stamp and class-start names: Korean "", Japanese "_jp", English "_en".
std::string_view LanguageSuffix(Language language);
}  // namespace SkeletonNames
