/*
 * Writes the scene tree depth first, each parent before its children, by appending to one string.
 * Inactive objects are included and marked by their flags.
 */
#include "app/SceneDump.h"

#include "app/StateDump.h"
#include "platform/Analytics.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
void Walk(const GameObject* o, const std::string& parentPath, std::string& out) {
  // An object Floor3 under School becomes School/Floor3. Siblings with equal names get equal
  // paths, so a path need not be unique.
  const std::string path = parentPath.empty() ? o->name : parentPath + "/" + o->name;
  out += "{\"path\":\"" + JsonEscape(path) + "\",\"active\":" + (o->activeSelf() ? "true" : "false") +
         ",\"activeInHierarchy\":" + (o->activeInHierarchy() ? "true" : "false");
  const Graphic* g = nullptr;
  // The first Graphic found supplies the rectangle; a failed cast leaves g null, so an object
  // without one gets no rect field.
  for (const auto& c : o->components())
    if ((g = dynamic_cast<const Graphic*>(c.get()))) break;
  if (g) {
    const Rect r = RenderSystem::CanvasRect(o, g->size);
    out += ",\"rect\":[" + FormatNumber(r.x) + "," + FormatNumber(r.y) + "," + FormatNumber(r.w) + "," +
           FormatNumber(r.h) + "]";
  }
  if (const auto* b = o->GetComponent<Button>())
    out += std::string(",\"button\":") + (b->interactable ? "\"interactable\"" : "\"disabled\"");
  if (const auto* t = o->GetComponent<Text>()) out += ",\"text\":\"" + JsonEscape(t->text) + "\"";
  out += "}\n";
  for (const auto& c : o->children()) Walk(c.get(), path, out);
}
}  // namespace

std::string DumpSceneJson(Scene& scene) {
  std::string out;
  for (const auto& r : scene.roots()) Walk(r.get(), "", out);
  return out;
}
