// The game's figure vocabulary. The engine keeps them as plain numbers:
// FigureKind is SkeletonData::figure(), Motion is AnimationInfo::motion and
// FigurePose::motion, a ClassProp is the class animations' param. Each
// enum has its own namespace so the names stay qualified (Motion::Walk).
#pragma once

// What a set draws.
namespace figure_kind {
enum FigureKind : int {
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
}  // namespace figure_kind
using figure_kind::FigureKind;

// How an animation moves the figure; ChickArt turns (motion, time) into a pose.
namespace motion {
enum Motion : int {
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
}  // namespace motion
using motion::Motion;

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
