/*
 * Assembles the free-reward shop in one pass and wires it to its FreeRewardShop component. The
 * component is created first because the card buttons' callbacks capture its pointer; its own
 * pointers to the panel, buttons and status texts are set last, once those exist. Both cards come
 * from one helper. Fixed texts start empty and carry a table number to be filled from later, while
 * the two status texts are left for the shop component to write.
 */
#include "bonus/ShopPanelBuilder.h"

#include "art/Palette.h"
#include "bonus/FreeRewardShop.h"
#include "bonus/ShopTextBinding.h"
#include "ui/SceneKit.h"

using namespace kit;

namespace {
const Color kInk = art::kTextInk;
const Color kCard = Color::Rgb(0xfff3d6);
const Color kSoftInk = Color::Rgb(0x6b4a2a);

// Shop texts, as the table numbers them.
constexpr int kShopTitle = 0, kFreeHeartTitle = 1, kFreeHeartDesc = 3, kResetsDaily = 12, kFreeFeatherTitle = 13,
              kFreeFeatherDesc = 15, kFreeEveryDay = 62;
// Passed to ADs_Heart and ADs_Feather on a press. The descriptions come from the text table by
// number, so a change here does not change what the cards say.
constexpr int kHeartAmount = 200, kFeatherAmount = 20;

// The number is set after AddComponent returns, so the binding has to awake later than that, or it
// would fetch text 0.
Text* ShopLabel(GameObject* obj, int n, Vec2 size, float fontSize, Color color = kInk) {
  Text* t = Label(obj, "", size, fontSize, color);
  obj->AddComponent<ShopTextBinding>()->number = n;
  return t;
}

struct Card {
  Button* button;
  Text* status;
};

// Card and button are siblings on the panel, both placed from y: at y = 220 the button lands at
// 110, at y = -250 it lands at -360. Moving a card therefore means changing y, not the card node
// alone.
Card BuildCard(GameObject* panel, const char* name, const char* buttonName, float y, const char* icon, int title,
               int description, const char* sprite, std::function<void()> take) {
  GameObject* card = Node(panel, name, {0, y});
  Box(card, {800, 400}, kCard, 36);
  GameObject* disc = Node(card, "Icon", {-260, 40});
  Box(disc, {200, 200}, Color(1, 1, 1, 0.85f), 100);
  Pic(Node(disc, "Picture", {0, 0}), icon, {150, 150});
  ShopLabel(Node(card, "Title", {110, 130}), title, {500, 70}, 46)->style.bold = true;
  ShopLabel(Node(card, "Description", {110, 30}), description, {500, 120}, 30, kSoftInk);
  Button* b = MakeButton(panel, buttonName, {110, y - 110}, {480, 140}, sprite, -1, std::move(take));
  Text* status = Label(Node(b->gameObject, "Label", {0, 2}), "", {450, 124}, 38, kInk);
  status->style.bold = true;
  return {b, status};
}
}  // namespace

GameObject* BuildShopPanel(GameObject* panelsCanvas) {
  GameObject* holder = Node(panelsCanvas, "Shop", {0, 0});
  auto* shop = holder->AddComponent<FreeRewardShop>();
  GameObject* root = Modal(holder, "ShopPanel", {900, 1360});
  GameObject* panel = root->Find("Panel");
  GameObject* ribbon = Node(panel, "Title", {0, 620});
  Pic(ribbon, "panel_header", {560, 130});
  Text* title = ShopLabel(Node(ribbon, "Text", {0, 8}), kShopTitle, {420, 90}, 58, Color::Rgb(0xfffaf0));
  title->style.bold = true;
  title->style.outline = 4;
  IconButton(panel, "CloseButton", {400, 610}, 90, "icon_close", [root] { root->SetActive(false); });
  ShopLabel(Node(panel, "Subtitle", {0, 480}), kFreeEveryDay, {760, 70}, 40, kSoftInk)->style.bold = true;

  const Card heart = BuildCard(panel, "HeartCard", "FreeHeartButton", 220, "icon_heart", kFreeHeartTitle,
                               kFreeHeartDesc, "button_green", [shop] { shop->ADs_Heart(kHeartAmount); });
  const Card feather = BuildCard(panel, "FeatherCard", "FreeFeatherButton", -250, "icon_feather", kFreeFeatherTitle,
                                 kFreeFeatherDesc, "button_blue", [shop] { shop->ADs_Feather(kFeatherAmount); });
  ShopLabel(Node(panel, "Footer", {0, -580}), kResetsDaily, {760, 60}, 32, kSoftInk);

  // Until here the component holds null pointers, so this wiring has to be done before it first
  // runs.
  shop->shopPanel = root;
  shop->heartAdButton = heart.button;
  shop->heartAdTimeText = heart.status;
  shop->featherAdButton = feather.button;
  shop->featherAdTimeText = feather.status;
  return root;
}
