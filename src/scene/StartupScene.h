// Builds the start-up objects: the bus, the text manager, the class rules and
// the saved-state owner, in that order, so ClassManager is awake before
// InitScript loads the saved class lists into it.
#pragma once
#include "platform/Scene.h"
#include "scene/GameConfig.h"

void BuildStartupObjects(Scene& scene, const GameConfig& config);
