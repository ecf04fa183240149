// Builds the shop panel with its two free rewards on the panels canvas.
//
// Contract:
// - Call while the scene is built, after the start-up objects (texts) and
//   late among the panels: the shop opens over the panel whose purchase
//   was refused, so it must draw over it.
// - Makes the always-active holder "Shop" (FreeRewardShop) and under it the
//   panel "ShopPanel" (inactive), which it returns.
// - Object names (tests and the automatic player use them):
//   ShopPanel/{Backdrop, Panel/{Title, CloseButton, Subtitle, Footer,
//     HeartCard/{Icon, Title, Description}, FreeHeartButton/Label,
//     FeatherCard/{Icon, Title, Description}, FreeFeatherButton/Label}}.
#pragma once

class GameObject;

GameObject* BuildShopPanel(GameObject* panelsCanvas);
