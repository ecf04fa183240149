// Places the school's idle figures: two strollers on the ground storey
// between walls, a figure walking between points of the heaven storey and the
// pacing figure of storey 15.
//
// Contract: call while the school is built, after the building (it finds
// "World/School/Ground", ".../Heaven" and ".../Floor15"; a missing one is
// skipped). `figureLayer` must meet `wallLayer`, where the walls go.
// Object names: Ground/Stroller0, Ground/Stroller1, Ground/StrollWallLeft,
// Ground/StrollWallRight, Heaven/Wanderer, Floor15/Pacer.
#pragma once
#include <string>

#include "platform/Math.h"

class GameObject;
class Hangaround;
class Scene;

void PlaceIdleChicks(Scene& scene, int figureLayer, int wallLayer);

// A strolling chick of kind (type, grade) under `parent`, on `figureLayer`.
Hangaround* AddStroller(GameObject* parent, const std::string& name, Vec2 pos, float size, int type, int grade,
                        int figureLayer);
// A "Topblock" wall under `parent`.
GameObject* AddWall(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, int wallLayer);
