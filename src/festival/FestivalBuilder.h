// Builds the festival: the glowing festival button with its gauge on the
// main screen, the 7-second festival panel with the fountain's parade and the
// cheering chicks on its stage, the description and the offer after the
// festival, and the festival chicks of the pool.
//
// Contract:
// - Call BuildFestival while the school is built, after the HUD and the
//   panels canvas and before Scene::Start; it wires MainGameManager's
//   festivalButton and the router's FestivalPanel, FestivalDescription and
//   FestivalADs. Set the pooler's FestvalChickObj to FestivalChick before the
//   pooler starts.
// - The festival figures and walls use layers of their own
//   (kFestivalFigureLayer, kFestivalWallLayer) that meet nothing else, so the
//   panel's walls never touch the school's figures behind it.
// - Object names (scripts and the automatic player use them):
//   HUD/Festival/{Glow, FestivalButton, Gauge/Fill, Count};
//   Panels/FestivalLayer/FestivalPanel/{TapArea, Title, TimeBar/Fill, Hearts/Text, Hint,
//     Fountain, ParadeEnd, Stage, StageWallLeft, StageWallRight, Cheer0..2};
//   Panels/FestivalDescription;
//   Panels/FestivalADs/Panel/{Title, Description, Amount, TimeBar/Fill, OfferButton, CloseButton}.
#pragma once

class GameObject;
class InfoPopupManager;
class MainGameManager;

inline constexpr int kFestivalFigureLayer = 5;
inline constexpr int kFestivalWallLayer = 6;

// Their own text rows of the UI table.
struct FestivalTexts {
  static constexpr int 축제보너스 = 172;      // the offer's title
  static constexpr int 축제터치 = 173;        // the festival's tap hint
  static constexpr int 축제보너스설명 = 174;  // what the offer gives
};

void BuildFestival(GameObject* hud, GameObject* panelsCanvas, MainGameManager* game, InfoPopupManager* router);

// The pool's festival chick: a figure, its box and its run.
void FestivalChick(GameObject* o);
