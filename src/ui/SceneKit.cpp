/*
 * Creates UI objects in code: the small helpers add a child or a component, fill in its fields and
 * return it for further changes. The larger ones are built from them: MakeButton uses Node, Pic
 * and UiLabel, IconButton adds a picture to a MakeButton, and Modal joins a backdrop and a panel
 * under one root.
 */
#include "ui/SceneKit.h"

#include "core/TotalTextManager.h"
#include "hud/ShowingText.h"
#include "ui/ModalPanel.h"
#include "ui/SoundMaker.h"

namespace kit {
GameObject* Node(GameObject* parent, const std::string& name, Vec2 pos, bool active) {
  GameObject* o = parent->AddChild(name);
  o->transform.localPosition = {pos.x, pos.y, 0};
  if (!active) o->SetActive(false);
  return o;
}

Image* Pic(GameObject* obj, const std::string& sprite, Vec2 size, Color tint) {
  auto* i = obj->AddComponent<Image>();
  i->sprite = sprite;
  i->size = size;
  i->color = tint;
  return i;
}

Image* Box(GameObject* obj, Vec2 size, Color color, float radius) {
  // No sprite is set here, so size, colour and corner radius alone describe the box.
  auto* i = obj->AddComponent<Image>();
  i->size = size;
  i->color = color;
  i->cornerRadius = radius;
  return i;
}

void Font(Text* t) {
  // Without a TotalTextManager at build time the label keeps the font it already had.
  if (t && TotalTextManager::THIS) t->style.font = TotalTextManager::THIS->나눔고딕;
}

Text* Label(GameObject* obj, const std::string& text, Vec2 size, float fontSize, Color color, TextAlign align) {
  auto* t = obj->AddComponent<Text>();
  t->text = text;
  t->size = size;
  t->color = color;
  t->style.size = fontSize;
  t->style.align = align;
  Font(t);
  return t;
}

Text* UiLabel(GameObject* obj, int n, Vec2 size, float fontSize, Color color, TextAlign align) {
  Text* t = Label(obj, "", size, fontSize, color, align);
  obj->AddComponent<ShowingText>()->uiText = n;
  return t;
}

Button* MakeButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite,
                   int uiText, std::function<void()> onClick, float fontSize) {
  GameObject* o = Node(parent, name, pos);
  Pic(o, sprite, size);
  auto* b = o->AddComponent<Button>();
  b->size = size;
  if (onClick) b->AddListener(std::move(onClick));
  if (uiText >= 0) {
    // The label is inset by 20 in width and 10 in height, so a 360 by 96 button gets a 340 by 86
    // label.
    Text* t = UiLabel(Node(o, "Label", {0, 2}), uiText, {size.x - 20, size.y - 10}, fontSize, art::kTextInk);
    t->style.bold = true;
  }
  return b;
}

Button* IconButton(GameObject* parent, const std::string& name, Vec2 pos, float d, const std::string& icon,
                   std::function<void()> onClick) {
  Button* b = MakeButton(parent, name, pos, {d, d}, "button_round", -1, std::move(onClick));
  // The icon takes 62 percent of the diameter: 55.8 for a button of 90.
  Pic(Node(b->gameObject, "Icon", {0, 0}), icon, {d * 0.62f, d * 0.62f});
  return b;
}

GameObject* Modal(GameObject* canvasRoot, const std::string& name, Vec2 panelSize, Vec2 center) {
  // The root is made inactive before its components are added, because building a modal must not
  // count as opening it for ModalPanel.
  GameObject* root = Node(canvasRoot, name, {0, 0}, false);
  root->AddComponent<SoundMaker>()->panel = true;
  root->AddComponent<ModalPanel>();
  // The root sits at the origin, so the centre of a 1080 by 1920 screen is 540, 960.
  GameObject* back = Node(root, "Backdrop", {540, 960});
  Image* dim = Box(back, {1080, 1920}, Color(0.1f, 0.07f, 0.04f, 0.45f));
  dim->raycastTarget = true;  // blocks taps on what is behind
  GameObject* panel = Node(root, "Panel", center);
  Image* img = Pic(panel, "panel", panelSize);
  // The panel takes taps too, so one that lands between its buttons stops at the panel.
  img->raycastTarget = true;
  return root;
}
}  // namespace kit
