// Builds the collection book panel on the panels canvas and the book button
// of the main screen.
//
// Contract:
// - Call while the scene is built (before Scene::Start), after the start-up
//   objects and the panels canvas. The reward table is DATA/pictorialList.csv
//   (a missing or short one logs one line; those kinds pay nothing).
// - BuildPictorialBook returns the panel root "PictorialBook" (inactive, for
//   InfoPopupManager::PictorialBook); `bookButton`, if given, opens it.
// - Stable object names, under the panels canvas:
//   PictorialBook/{Backdrop, Panel/{Title, CloseButton, Count, Hint,
//     Grid/{Class<t>, Kind<k>/{Figure, Alarm}, Cell<k>} (k = type * 5 + grade;
//     Kind<k> is the cell's framed picture, Cell<k> its button),
//     Detail/{Frame, Figure, Name, Kind, Description, BackButton, Claimed,
//       RewardPanel/{Caption, ClaimButton/{RewardIcon, RewardAmount, Label}}}}}
//   and, from AddBookButton, "BookButton" with its badge child "Alarm".
#pragma once
#include "platform/Math.h"

class Button;
class GameObject;
struct GameConfig;

GameObject* BuildPictorialBook(GameObject* panelsCanvas, const GameConfig& config, Button* bookButton = nullptr);

// The main-screen book button with its badge (PitorialAlarmSetting).
Button* AddBookButton(GameObject* parent, Vec2 pos, float diameter);
