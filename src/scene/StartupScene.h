// Builds the start-up objects, in the order their saved state must load:
// the bus, the text manager, the class rules, the saved-state owner (which
// loads the class lists into ClassManager) and the graduate statistics (per
// class type of those lists). Everything these hold is loaded while the scene
// activates, before any component's Start reads it.
#pragma once
#include "core/GameConfig.h"
#include "platform/Scene.h"

void BuildStartupObjects(Scene& scene, const GameConfig& config);
