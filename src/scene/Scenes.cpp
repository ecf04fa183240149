/*
 * Starts the game by passing scene and config straight to BuildSchoolScene.
 */
#include "scene/Scenes.h"

#include "scene/SchoolScene.h"

void BuildGameScene(Scene& scene, const GameConfig& config) { BuildSchoolScene(scene, config); }
