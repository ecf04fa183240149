/*
 * Maps game numbers to the names of skins and animations. A chick kind is looked up by arithmetic
 * in one flat table, while storeys and languages go through switches with a default, so every
 * input gets an answer. The functions keep no state, and the views they return point at string
 * literals, so callers may hold them for as long as they like.
 */
#include "art/SkeletonNames.h"

namespace SkeletonNames {
// Position is the key: each class type owns five consecutive entries, one per grade, and the crab
// sits at 14 * 5 + 1 = 71. Inserting or removing an entry shifts every later kind, and a list
// shorter than 80 would still compile, with empty looks at the end.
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

// Type 3, grade 2 reads entry 17, "bank". Type 4, grade 7 falls back to grade 4 and reads entry
// 24, "kpop".
KindLook KindLookOf(int type, int grade) {
  if (type < 0 || type > 15) return {kBasic, ""};
  // Runs after the type check, so the largest index is 15 * 5 + 4 = 79, the last entry.
  if (grade < 0 || grade > 3) grade = 4;
  return kKindLooks[static_cast<size_t>(type * 5 + grade)];
}

// Storey codes run one above the class types of the table: science is type 2 there and case 3
// here. Code 0 and anything outside 1..16 take the plain walk and idle. A new stem also belongs in
// kClassAnimationStems, which lists the same fourteen.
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

// A language without a case of its own gets the English names.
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
