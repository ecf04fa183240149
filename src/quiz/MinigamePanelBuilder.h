// Builds the minigame's three panels on the panels canvas and hands them to
// the router: the offer, the minigame itself and the extra-reward offer.
//
// Contract:
// - Call while the scene is built (before Scene::Start), after the start-up
//   objects (texts, broker) and the router. Sets the router's MinigameButton,
//   MinigamePanel and MinigameWinButton; the egg raises the offer.
// - Object names are stable (tests and the automatic player use them), under
//   the panels canvas:
//   MinigameOffer/Panel/{Title, Text, OfferButton, OfferButton/Label, Bar/Fill}
//   MinigameWinOffer/Panel/{Feather, Amount, Text, OfferButton, OfferButton/Label, Bar/Fill}
//   MinigamePanel/{Backdrop, Panel/{
//     Quiz/{Title, Hint, Board/Statement, OButton, XButton},
//     Cards/{Title, Hint, CardK/Face (K = 0..2)},
//     Result/{Blocker, Box, Title, Stamp, Description, RetryButton, ExitButton, ExitButton/Label}}}
//   The exit control exists only on the result view.
#pragma once

class GameObject;
class InfoPopupManager;

void BuildMinigamePanels(GameObject* panelsCanvas, InfoPopupManager* router);
