// Builds the achievement list panel on the panels canvas and the managers on
// their own root "Achievements" (registry, list, game binding, notice stack).
//
// Contract:
// - Call while the scene is built (before Scene::Start), after the start-up
//   objects (texts, InitScript, ClassManager) and the panels canvas. An
//   AchievementManagerV already in the scene is reused (given the reward
//   table) instead of adding a second one.
// - The definitions and rewards come from DATA/AchievementListTable.csv; a
//   missing table logs one line and leaves an empty list.
// - Returns the panel root "AchievementPanel" (inactive); open and close it
//   with AchievenmentListIngame::ShowAchievementPanel (or the button below).
// - Stable object names, under the panels canvas:
//   AchievementPanel/{Backdrop, Panel/{Title, CloseButton, CountText,
//     CompleteText, Filter, List/Content/Entry<n>/{Back, Icon, Icon/Overlay,
//     Title, Description, Bar, Bar/Fill, Percent, ReceiveButton,
//     ReceiveButton/RewardIcon, ReceiveButton/RewardText, Sparkle}, Scrollbar}}
//   and the roots Achievements/Stack/{TopLeft, TopRight, BottomLeft,
//   BottomRight}/Notice.
#pragma once
#include "platform/Math.h"

class AchievementIngameUISetting;
class GameObject;
struct GameConfig;

GameObject* BuildAchievementPanel(GameObject* panelsCanvas);
GameObject* BuildAchievementPanel(GameObject* panelsCanvas, const GameConfig& config);

// The main-screen achievement button "AchievementButton" with its badge child
// "Alarm"; a tap opens the list.
AchievementIngameUISetting* AddAchievementButton(GameObject* parent, Vec2 pos, float diameter = 130);
