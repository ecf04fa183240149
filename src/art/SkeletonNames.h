// The names the game plays on its skeleton figures: the data sets, the look
// of every chick kind, the event outfits, the skins by grade and the
// animations of every storey.
//
// Contract:
// - Every skin and animation name in these tables exists in the set the
//   table names (tests check it); the sets are built in art/figures.
#pragma once
#include <array>
#include <string_view>

#include "platform/Locale.h"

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
