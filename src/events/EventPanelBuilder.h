// Builds the seasonal event of GameConfig::season: its manager on the root
// "XmasEventManager" (XmasEventManager, SongpyeonEventManager or
// NewYear2021EventManager), the announcement and the event page on the
// panels canvas, and the main-screen button that opens the page.
//
// Contract:
// - Call while the scene is built (before Scene::Start), after the start-up
//   objects and the skin panel. Reads the season's board and prices tables
//   from config.dataDir (faults are logged, see XmasEventManager).
// - Object names are stable (tests, scripts and the automatic player use
//   them): on the HUD "EventButton"; under the panels canvas
//   SeasonEvent/{Backdrop,
//     Popup/{Title, Period, Picture, GoButton, HideTodayButton, CloseButton},
//     EventPage/{Title, Balance, ExchangeTab, DiceTab, CloseButton,
//       ExchangePage/{HeartButton, FeatherButton, StarButton, SkinPairButton
//         (each with Label, Price), HeartCount, FeatherCount, StarCount, SkinPairCount},
//       DicePage/{Board/{Square0..SquareN-1, Token}, DiceButton, Rolls, PaidNotice,
//         Laps, LapReward1..3, GainPanel/{Icon, Amount}, BlockPanel}}}.
#pragma once

struct GameConfig;
class GameObject;
class XmasEventManager;

XmasEventManager* BuildSeasonalEvent(GameObject* panelsCanvas, GameObject* hud, const GameConfig& config);
