// Builds the random event popup on the panels canvas and the control that
// shows it: a round news button in the corner of the settings panel.
//
// Contract:
// - Call while the scene is built, after the start-up objects (texts) and
//   the settings panel; the table is the language's RandomPopupEvent_LANG.csv
//   of the data folder (ko, ja, en).
// - Pressing the news button closes the settings and shows the popup (a new
//   entry each time); its confirm and close buttons close it, granting
//   nothing; the back key goes back to the settings.
// - Object names (stable): SettingPanel/Panel/EventNewsButton,
//   RandomPopupEvent/Panel/{Header, Picture, Title, Amount, Period,
//   Description, OkButton, CloseButton}.
#pragma once

class GameObject;
struct GameConfig;

GameObject* BuildRandomPopup(GameObject* panelsCanvas, GameObject* settingPanel, const GameConfig& config);
