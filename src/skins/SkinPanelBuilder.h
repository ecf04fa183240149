// Builds the skin panel on the panels canvas and the SkinManager on its own
// root "SkinManager", wired to the panel.
//
// Contract:
// - Call while the scene is built (before Scene::Start), after the start-up
//   objects (texts) and after the panels canvas. The scene must not hold
//   another SkinManager.
// - Returns the panel root "SkinPanel" (inactive), for
//   InfoPopupManager::SkinPanel; the skin button of the main screen calls
//   SkinManager::OpenSkinpanelButtonClick.
// - Object names are stable (tests and the automatic player use them), under
//   the panels canvas:
//   SkinPanel/{Backdrop, Panel/{Title, CloseButton, ChickTab, SchoolTab,
//     PrevButton, NextButton,
//     ChickPage/{TabMark, Frame, Preview, Lock, Counter, ApplyButton, ApplyButton/Label},
//     SchoolPage/{TabMark, Frame, Wall, Preview, Lock, Counter, ApplyButton, ApplyButton/Label}}}.
//   The arrows work on the page of the selected tab; only that page is shown.
// - School decorations and store chicks are added by the scene builder,
//   with the helpers below or by appending to the manager's lists.
#pragma once
#include <string>

#include "platform/Math.h"

class GameObject;
class Scene;
class SkeletonAnimation;
class SkinManager;

GameObject* BuildSkinPanel(GameObject* panelsCanvas);

// The manager BuildSkinPanel made in `scene`, or nullptr.
SkinManager* FindSkinManager(const Scene& scene);

// A decoration figure ("school" set, swaying) dressed by the applied school skin.
SkeletonAnimation* AddSchoolDecoration(SkinManager* manager, GameObject* parent, const std::string& name, Vec2 pos,
                                       Vec2 size);
// A school-store chick ("basic" set, idling) dressed by the applied chick skin.
SkeletonAnimation* AddStoreChick(SkinManager* manager, GameObject* parent, const std::string& name, Vec2 pos,
                                 Vec2 size);
