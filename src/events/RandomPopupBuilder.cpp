/*
 * Assembles the news popup and its opening button. The labels and the picture start empty or with
 * a placeholder and are handed to a RandompopupEvent component, which fills them each time the
 * popup is activated. The buttons do no more than switch the popup and the settings panel on or
 * off.
 */
#include "events/RandomPopupBuilder.h"

#include "art/ArtKit.h"
#include "core/GameConfig.h"
#include "core/TotalTextManager.h"
#include "events/RandompopupEvent.h"
#include "platform/Locale.h"
#include "ui/SceneKit.h"

using namespace kit;
using UI = TotalTextManager::UITexts;

namespace {
const Color kInk = art::kTextInk;
constexpr int kHeaderText = 194;  // of our block of the UI table

// All measures are fractions of the shorter side of the target rectangle, so the icon keeps its
// shape at every size and sits centred in a rectangle that is not square.
void RegisterEventIcon() {
  Sprites::Register("icon_event", [](Painter& p, Rect r) {
    const float s = std::min(r.w, r.h);
    const Vec2 c = r.center();
    // A megaphone calling out the news.
    art::Convex(p,
                {{c.x - s * 0.36f, c.y - s * 0.12f},
                 {c.x - s * 0.36f, c.y + s * 0.12f},
                 {c.x + s * 0.22f, c.y + s * 0.34f},
                 {c.x + s * 0.22f, c.y - s * 0.34f}},
                art::kOrange, s * 0.04f);
    art::Box(p, {c.x - s * 0.44f, c.y - s * 0.14f, s * 0.12f, s * 0.28f}, s * 0.03f, art::kGold, s * 0.04f);
    // Three sound lines that fan out: the middle one is flat, the outer ones go from 0.22 to 0.32
    // of the size above and below the centre.
    for (float d : {-1.0f, 0.0f, 1.0f})
      p.Line({c.x + s * 0.3f, c.y + d * s * 0.22f}, {c.x + s * 0.44f, c.y + d * s * 0.32f}, s * 0.05f, art::kInk);
  });
}
}  // namespace

GameObject* BuildRandomPopup(GameObject* panelsCanvas, GameObject* settingPanel, const GameConfig& config) {
  RegisterEventIcon();
  GameObject* root = Modal(panelsCanvas, "RandomPopupEvent", {820, 980});
  GameObject* panel = root->Find("Panel");
  auto* e = root->AddComponent<RandompopupEvent>();
  // Must be set before the component's Awake runs, because Awake parses the table once. The
  // language is the one in force now, so a later change does not reload the table.
  e->randomPopupCSVfile =
      TextAsset::Load(config.dataDir, std::string("RandomPopupEvent_") + Locale::Code(Locale::language()));
  // The order matters: entry 0 shows the first picture, entry 1 the second and every later entry
  // the third.
  e->images = {"icon_heart", "icon_feather", "icon_star"};
  UiLabel(Node(panel, "Header", {0, 410}), kHeaderText, {600, 70}, 46, Color::Rgb(0x9a4ad0))->style.bold = true;
  Box(Node(panel, "Glow", {0, 220}), {250, 250}, Color::Rgb(0xfff1c8), 125);
  e->image = Pic(Node(panel, "Picture", {0, 220}), "icon_heart", {190, 190});
  e->title = Label(Node(panel, "Title", {0, 50}), "", {740, 80}, 52, kInk);
  e->title->style.bold = true;
  e->amount = Label(Node(panel, "Amount", {0, -50}), "", {400, 90}, 72, Color::Rgb(0xe0604a));
  e->amount->style.bold = true;
  e->amount->style.outline = 3;
  e->period = Label(Node(panel, "Period", {0, -125}), "", {600, 56}, 36, Color::Rgb(0x6b4a2a));
  e->des = Label(Node(panel, "Description", {0, -225}), "", {740, 130}, 34, kInk);
  MakeButton(
      panel, "OkButton", {0, -390}, {320, 100}, "button_green", UI::확인,
      [e, root] {
        e->ButtonClick();
        root->SetActive(false);
      },
      40);
  IconButton(panel, "CloseButton", {370, 450}, 90, "icon_close", [root] { root->SetActive(false); });

  // Falls back to the settings object itself when it has no "Panel" child.
  GameObject* sp = settingPanel->Find("Panel");
  IconButton(sp ? sp : settingPanel, "EventNewsButton", {-390, 510}, 90, "icon_event", [settingPanel, root] {
    settingPanel->SetActive(false);
    // Activating the popup runs its OnEnable, which draws the entry to show.
    root->SetActive(true);
  });
  return root;
}
