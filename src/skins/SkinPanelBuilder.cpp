/*
 * Builds the skin panel and hands its working parts to the SkinManager as plain pointers.
 * BuildSkinPanel creates the manager first, because the button callbacks capture it, then the
 * modal, the tabs and one page per tab. BuildPage returns its parts in a Page, which
 * BuildSkinPanel copies into the manager's fields and then drops. AddSchoolDecoration and
 * AddStoreChick place figures outside the panel and append them to the manager's lists, so the
 * panel must be built before them if FindSkinManager is to supply that manager.
 */
#include "skins/SkinPanelBuilder.h"

#include "art/Palette.h"
#include "art/SkeletonNames.h"
#include "core/TotalTextManager.h"
#include "platform/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "skins/SkinManager.h"
#include "ui/SceneKit.h"

using namespace kit;
using UI = TotalTextManager::UITexts;

namespace {
const Color kInk = art::kTextInk;
const Color kFrame = Color::Rgb(0xfff3d6);
const Color kMark = Color::Rgb(0x6bbf4e);
const Color kWall = Color::Rgb(0xf3dcb8);
const Color kBeam = Color::Rgb(0x9a6236);

constexpr float kTabX = 200;
constexpr float kTabY = 470;
constexpr float kPreviewY = 60;

// Carries one page's parts from BuildPage to BuildSkinPanel; the pointers are borrowed from the
// scene objects.
struct Page {
  GameObject* root;
  SkeletonAnimation* preview;
  GameObject* lock;
  Text* counter;
  Button* apply;
  Text* applyText;
};

// One tab's page: the marker under its tab, the framed preview (optionally
// in front of a school wall), lock, counter and apply control.
Page BuildPage(GameObject* panel, const std::string& name, float tabX, Vec2 previewPos, Vec2 previewSize, bool active,
               bool wall = false) {
  Page p{};
  p.root = Node(panel, name, {0, 0}, active);
  Box(Node(p.root, "TabMark", {tabX, kTabY - 62}), {300, 12}, kMark, 6);
  Box(Node(p.root, "Frame", {0, kPreviewY}), {640, 640}, kFrame, 36);
  if (wall) {
    // Created before the preview so that the figure is drawn in front of it. The beam's y of 180
    // is half the wall's height of 360, which centres it on the wall's top edge.
    GameObject* w = Node(p.root, "Wall", {0, kPreviewY - 20});
    Box(w, {600, 360}, kWall, 18);
    Box(Node(w, "Beam", {0, 180}), {620, 28}, kBeam, 10);
  }
  p.preview = Node(p.root, "Preview", previewPos)->AddComponent<SkeletonAnimation>();
  p.preview->size = previewSize;
  // Starts hidden, as the last argument says; the manager gets the pointer to switch it.
  p.lock = Node(p.root, "Lock", {255, kPreviewY + 255}, false);
  Pic(p.lock, "icon_lock", {90, 90});
  p.counter = Label(Node(p.root, "Counter", {0, kPreviewY - 360}), "", {300, 60}, 40, kInk);
  // No text id and no callback here: the label is made by hand below so that its Text can be
  // handed out, and the caller adds the listener that fits the page.
  p.apply = MakeButton(p.root, "ApplyButton", {0, -480}, {440, 130}, "button_green", -1, nullptr);
  p.applyText = Label(Node(p.apply->gameObject, "Label", {0, 2}), "", {420, 110}, 46, kInk);
  p.applyText->style.bold = true;
  return p;
}

// The turn is in degrees about z, counterclockwise when positive: 90 points the up arrow left, -90
// right. Relies on the button having a child named "Icon".
Button* ArrowButton(GameObject* panel, const std::string& name, float x, float turn, std::function<void()> onClick) {
  Button* b = IconButton(panel, name, {x, kPreviewY}, 110, "icon_arrow_up", std::move(onClick));
  b->gameObject->Find("Icon")->transform.localEulerAngles.z = turn;
  return b;
}
}  // namespace

GameObject* BuildSkinPanel(GameObject* panelsCanvas) {
  Scene& scene = *panelsCanvas->scene();
  // The callbacks below keep this raw pointer, so the manager must live as long as the panel's
  // buttons.
  auto* m = scene.CreateRoot("SkinManager")->AddComponent<SkinManager>();

  GameObject* root = Modal(panelsCanvas, "SkinPanel", {900, 1340});
  GameObject* panel = root->Find("Panel");
  UiLabel(Node(panel, "Title", {0, 590}), UI::스킨, {600, 90}, 58, kInk)->style.bold = true;
  IconButton(panel, "CloseButton", {400, 620}, 90, "icon_close", [root] { root->SetActive(false); });

  Button* chickTab = MakeButton(
      panel, "ChickTab", {-kTabX, kTabY}, {380, 100}, "button_yellow", UI::병아리스킨, [m] { m->TapButtonClick(0); },
      40);
  Button* schoolTab = MakeButton(
      panel, "SchoolTab", {kTabX, kTabY}, {380, 100}, "button_yellow", UI::학교스킨, [m] { m->TapButtonClick(1); }, 40);
  chickTab->interactable = false;  // the chick tab starts selected
  // Same order as the indices passed to TapButtonClick: 0 is the chick tab, 1 the school tab.
  m->tapButtons = {chickTab, schoolTab};

  // Built active to match the chick tab's starting state; the school page below starts hidden.
  const Page chick = BuildPage(panel, "ChickPage", -kTabX, {0, kPreviewY - 10}, {460, 460}, true);
  chick.preview->SetSkeletonData(SkeletonNames::kBasic);
  chick.apply->AddListener([m] { m->ChickSkinApply(); });
  const Page school = BuildPage(panel, "SchoolPage", kTabX, {0, kPreviewY + 40}, {600, 300}, false, true);
  school.preview->SetSkeletonData(SkeletonNames::kSchool, SkeletonNames::kSchoolSkinLine[0]);
  school.apply->AddListener([m] { m->SchoolSkinApply(); });

  m->nowchickSkinInfo = chick.preview;
  m->chickApplyButton = chick.apply;
  m->chickapplyButtonText = chick.applyText;
  m->chickPage = chick.root;
  m->chickLock = chick.lock;
  m->chickCounter = chick.counter;
  m->nowschoolSkinInfo = school.preview;
  m->schoolApplyButton = school.apply;
  m->schoolapplyButtonText = school.applyText;
  m->schoolPage = school.root;
  m->schoolLock = school.lock;
  m->schoolCounter = school.counter;

  // An arrow icon pointing up, turned to point left and right.
  ArrowButton(panel, "PrevButton", -385, 90, [m] { m->ShowSkinInfo(0); });
  ArrowButton(panel, "NextButton", 385, -90, [m] { m->ShowSkinInfo(1); });
  return root;
}

// Depends on the root name given in BuildSkinPanel; gives nullptr when there is no such root or it
// has no SkinManager.
SkinManager* FindSkinManager(const Scene& scene) {
  GameObject* o = scene.Find("SkinManager");
  return o ? o->GetComponent<SkinManager>() : nullptr;
}

// A null manager is allowed: the figure is still built and swaying, but is not put in the list.
SkeletonAnimation* AddSchoolDecoration(SkinManager* manager, GameObject* parent, const std::string& name, Vec2 pos,
                                       Vec2 size) {
  auto* fig = Node(parent, name, pos)->AddComponent<SkeletonAnimation>();
  fig->size = size;
  fig->SetSkeletonData(SkeletonNames::kSchool, SkeletonNames::kSchoolSkinLine[0]);
  fig->SetAnimation("idle", true);
  if (manager) manager->학교스킨적용할것들.push_back(fig);
  return fig;
}

// Sets no skeleton data, unlike AddSchoolDecoration, so the figure keeps what its component starts
// with.
SkeletonAnimation* AddStoreChick(SkinManager* manager, GameObject* parent, const std::string& name, Vec2 pos,
                                 Vec2 size) {
  auto* fig = Node(parent, name, pos)->AddComponent<SkeletonAnimation>();
  fig->size = size;
  fig->SetAnimation("idle", true);
  if (manager) manager->매점병아리들.push_back(fig);
  return fig;
}
