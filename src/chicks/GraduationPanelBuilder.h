// Builds the graduation results panel and the automatic start/graduation
// switch for the HUD.
//
// Contract:
// - Call while the scene is built (before Scene::Start) or under an inactive
//   parent; the texts fill in when the panel opens.
// - BuildGraduationPanel returns the inactive root "GraduationPanel" with a
//   GraduationInfo on it, for InfoPopupManager::graduationInfo. It holds one
//   card per possible class floor (kGraduationCards). Stable names under it:
//   Panel/{Title, TotalHeart, TotalHeartAlumni, TotalFeather,
//     TotalFeatherAlumni, HeartEffect, FeatherEffect, ShowOneButton,
//     ShowAllButton, CloseButton,
//     Cards/Card_<i>/{Frame_<k>/Chick, Heart, Feather},
//     FloorView/{Floor, Hearts, Chick_<k>/{Figure, Grade}, PrevButton,
//     NextButton, BackButton}}
//   and notices "NewGraduateNotice"/Panel/CloseButton. Pressing a revealed
//   card opens the single-floor view. CloseButton sends "ReadyToNextRound".
// - BuildAutoGraduateSwitch makes "AutoStartButton" at pos under the HUD
//   (with "Box", "In" and the bubble "Description", hidden); the caller
//   points MainGameManager::autoStartButton at it.
#pragma once
#include "platform/Math.h"

class Button;
class GameObject;

inline constexpr int kGraduationCards = 15;

GameObject* BuildGraduationPanel(GameObject* panelsCanvas);
Button* BuildAutoGraduateSwitch(GameObject* hud, Vec2 pos);
