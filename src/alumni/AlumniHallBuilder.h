// Builds the alumni hall into a scene that is being built: the AlumniManager
// on its own root "AlumniManager", and the hall on the screen-space root
// "AlumniHall" (Canvas, sortingOrder 30, inactive until "OpenAlumniButton").
//
// Contract:
// - Call while the scene is built (before Scene::Start), after the start-up
//   objects (bus, texts, InitScript), so the manager wakes after them.
// - The scene must not hold another AlumniManager: the first one to wake
//   becomes THIS.
// - The table alumniCSV is read from config.dataDir (the one-argument form
//   uses the default data folder).
// - Returns the hall root. Object names are stable (tests and the automatic
//   player address them): AlumniHall/
//     TopBar/{HeartText,FeatherText,StarsText}, Title, BackButton,
//     Hall/Storey0..3/{Room,NPCs,Furniture,Block,Block/UpButton},
//     AdminButton, FurnitureButton, ExpansionButton, DonationButton,
//     Admin/{CloseButton,Row0..7/{Name,Level,Description,Effect,Restriction,RaiseButton,RaiseButton/Cost}},
//     Expansion/{CloseButton,Level,NextDes,ExpandButton,ExpandButton/Cost},
//     Donation/{CloseButton,Level,NowMax,Production},
//     LackOfStar.
//   The furniture, its catalogue and detail panel are AlumniFurnitureBuilder's.
#pragma once
#include "core/GameConfig.h"
#include "platform/Scene.h"

GameObject* BuildAlumniHall(Scene& scene);
GameObject* BuildAlumniHall(Scene& scene, const GameConfig& config);
