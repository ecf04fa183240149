// Builds the news ticker, the boost icons, the rating request and the small
// screen helpers into the school scene that is being built.
//
// Contract:
// - Call while the scene is built, after the HUD, the panels (with the router)
//   and the alumni hall exist. Object names are stable (tests, scripts and the
//   automatic player address them):
//     NewsTicker (screen layer over the HUD, no taps; lines "FlowLine"),
//     HUD/BoostIcons/{AutoGraduateBuff,AutoStartBuff,AutoHatchBuff,AlumniBuffToggle,
//                     AlumniBuff0..5,BuffBubble},
//     AlumniHall/StarBuffs/{StarBuff5,StarBuff7,BuffBubble},
//     ReviewPanel/Panel/{RateButton,CloseButton}, HUD/ReviewRequest,
//     HUD/TestSpeedButton (only with config.testSpeed).
// - The frame-rate saver sits on the settings, the rating request and the
//   alumni-hall notice; the wide-screen background on the sky.
#pragma once
#include "core/GameConfig.h"
#include "platform/Scene.h"

class InfoPopupManager;

void BuildHudHelpers(Scene& scene, GameObject* hud, GameObject* panels, InfoPopupManager* router,
                     const GameConfig& config);
