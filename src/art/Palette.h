// The game's named colours. Three inks exist on purpose: the school's
// outline ink, the darker ink of the figures' faces and the panels' text
// ink; merging them would change what the game draws.
#pragma once
#include "platform/Math.h"

namespace art {
// --- the school's pictures (rooms, furniture, storeys, icons, alumni hall)
inline constexpr Color kInk = Color::Rgb(0x5a3e2b);  // every outline
inline constexpr Color kWhite = Color::Rgb(0xffffff), kCream = Color::Rgb(0xfff6e0);
inline constexpr Color kShine = Color::Rgb(0xffffff, 0.45f);
inline constexpr Color kWood = Color::Rgb(0xc98e55), kWoodDark = Color::Rgb(0x9a6236),
                       kWoodLight = Color::Rgb(0xe2b07a);
inline constexpr Color kGold = Color::Rgb(0xffc83d), kGoldDark = Color::Rgb(0xd99a1e),
                       kGoldLight = Color::Rgb(0xffe27a);
inline constexpr Color kRed = Color::Rgb(0xe8534a), kPink = Color::Rgb(0xff8fa3);
inline constexpr Color kGreen = Color::Rgb(0x7cc95a), kLeaf = Color::Rgb(0x5fae4a), kBlue = Color::Rgb(0x5ab4f0),
                       kSky = Color::Rgb(0xa9dcf7);
inline constexpr Color kGrey = Color::Rgb(0xb9b2a8), kSteel = Color::Rgb(0x9fb3c8), kPurple = Color::Rgb(0x9b72cf),
                       kOrange = Color::Rgb(0xff9f43);

// --- the skeleton figures (chicks, special figures, props)
inline constexpr Color kFigureInk = Color::Rgb(0x3a2a1e);  // eyes, mouths, fine lines
inline constexpr Color kChickYellow = Color::Rgb(0xffd64a), kBelly = Color::Rgb(0xfff1a8), kBeak = Color::Rgb(0xff9a2e),
                       kFeet = Color::Rgb(0xff9a2e);
inline constexpr Color kCheek = Color::Rgb(0xff8a9a, 0.55f);
inline constexpr Color kFigureGold = Color::Rgb(0xffc63a), kFigureGoldDark = Color::Rgb(0xd99a12),
                       kFigureBlack = Color::Rgb(0x2b2b33), kFigureRed = Color::Rgb(0xe8434a);

// --- panels built in code (labels and titles)
inline constexpr Color kTextInk = Color::Rgb(0x4a3220);
}  // namespace art
