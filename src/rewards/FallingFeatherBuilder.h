// Builds what falls from the sky: the layer "Falling" (over the HUD, under
// the panels) with its spawner, the feather and the event item, and the
// falling-feather panel on the panels canvas.
//
// Contract:
// - Call while the scene is built, after the start-up objects (texts) and
//   the panels canvas; the round's MainGameManager pays the panel's rewards.
// - Returns the panel root "FallingFeatherPanel" (inactive), for
//   InfoPopupManager::FallingFeatherPanel.
// - Object names (tests and the automatic player use them):
//   Falling/{Feather, EventItem} (inactive until they fall),
//   FallingFeatherPanel/{Backdrop, Panel/{Title, Icon, Description,
//     DoubleButton/Label, TakeButton/Label, CloseButton}}.
#pragma once

class GameObject;
class Scene;

GameObject* BuildFallingThings(Scene& scene, GameObject* panelsCanvas);
