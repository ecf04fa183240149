// The scenes the program can start with.
#pragma once
#include "core/GameConfig.h"
#include "platform/Scene.h"

// The game itself.
void BuildGameScene(Scene& scene, const GameConfig& config);
// All 80 chick kinds in a grid with their names, animated.
void BuildGalleryScene(Scene& scene, const GameConfig& config);
