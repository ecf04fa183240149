/*
 * Creates the idle figures and gives each its skeleton, its movement component and, for strollers,
 * a collider. PlaceIdleChicks looks up each storey by its scene path and uses AddWall and
 * AddStroller for the ground, while the two upper figures are put together in place and need no
 * walls.
 */
#include "chicks/IdleChicksBuilder.h"

#include "art/SkeletonNames.h"
#include "chicks/HangAroundAtFloor.h"
#include "chicks/Hangaround.h"
#include "chicks/floor15movearound.h"
#include "platform/Scene.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/SceneKit.h"

using kit::Node;

namespace {
SkeletonAnimation* Figure(GameObject* o, float size, int type, int grade, const char* animation) {
  auto* fig = o->AddComponent<SkeletonAnimation>();
  fig->size = {size, size};
  const auto look = SkeletonNames::KindLookOf(type, grade);
  fig->SetSkeletonData(look.dataSet, look.skin);
  fig->SetAnimation(animation, true);
  return fig;
}
}  // namespace

// The collider and Hangaround share the outer node, so contacts reach the component and turning
// that node also turns the figure below it. The box is narrower than the figure: size 110 gives 44
// by 77.
Hangaround* AddStroller(GameObject* parent, const std::string& name, Vec2 pos, float size, int type, int grade,
                        int figureLayer) {
  GameObject* o = Node(parent, name, pos);
  o->tag = "IdleChick";
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {size * 0.4f, size * 0.7f};
  box->layer = figureLayer;
  auto* h = o->AddComponent<Hangaround>();
  h->SG = Figure(Node(o, "Figure", {0, 0}), size, type, grade, "idle");
  return h;
}

GameObject* AddWall(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, int wallLayer) {
  GameObject* o = Node(parent, name, pos);
  // Hangaround reacts to this tag alone; a wall without it would let strollers pass.
  o->tag = "Topblock";
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->layer = wallLayer;
  return o;
}

void PlaceIdleChicks(Scene& scene, int figureLayer, int wallLayer) {
  if (GameObject* ground = scene.Find("World/School/Ground")) {
    // In front of the doors, below the walking chicks' path.
    AddWall(ground, "StrollWallLeft", {150, 60}, {40, 160}, wallLayer);
    // The walls' inner edges are at x 170 and 910, and both strollers start between them.
    AddWall(ground, "StrollWallRight", {930, 60}, {40, 160}, wallLayer);
    AddStroller(ground, "Stroller0", {330, 60}, 110, 0, 1, figureLayer);
    AddStroller(ground, "Stroller1", {760, 60}, 110, 2, 0, figureLayer);
  }
  if (GameObject* heaven = scene.Find("World/School/Heaven")) {
    GameObject* o = Node(heaven, "Wanderer", {200, 110});
    Figure(o, 130, 13, 2, "idle");
    // The movement component takes the skeleton from its own object, so Figure is applied to the
    // same node. The start position equals the first point, so the initial snap does not shift it.
    auto* w = o->AddComponent<HangAroundAtFloor>();
    w->movePoints = {{200, 110}, {420, 110}, {660, 110}, {880, 110}};
  }
  if (GameObject* top = scene.Find("World/School/Floor15")) {
    GameObject* o = Node(top, "Pacer", {300, 110});
    Figure(o, 130, 14, 3, "walk");
    o->AddComponent<floor15movearound>();
  }
}
