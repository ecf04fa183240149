// The school scene, built in code: the start-up objects, the managers, the
// building with its storeys, the HUD and the panels. Every control has a
// stable object name (see the README's scripting section).
#pragma once
#include "core/GameConfig.h"
#include "platform/Scene.h"

void BuildSchoolScene(Scene& scene, const GameConfig& config);
