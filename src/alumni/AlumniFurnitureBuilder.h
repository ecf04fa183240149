// Builds the hall furniture into the alumni hall being built: the
// AlumniFurniture on the manager's object, one picture group per slot in each
// storey's Furniture group, the catalogue panel and the piece detail panel.
//
// Contract:
// - Call from BuildAlumniHall after the storeys exist (m->Furnitures filled)
//   and before the scene starts. Reads furnitureCSV from config.dataDir.
// - Returns the catalogue panel (inactive). Object names: AlumniHall/
//     Hall/StoreyS/Furniture/SlotT/ItemN (the placed pictures),
//     FurniturePanel/{CloseButton,Tab0..3,Tab0..3/Lock,Catalogue/Page0..3/SlotT/ItemN},
//     FurnitureDetail/{CloseButton,Name,Description,Production,BuyButton,BuyButton/Cost}.
#pragma once
#include "core/GameConfig.h"

class AlumniManager;
class GameObject;

GameObject* BuildAlumniFurniture(GameObject* hallRoot, AlumniManager* m, const GameConfig& config);
