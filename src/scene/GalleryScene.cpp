// The gallery: all 80 chick kinds in a grid with their names in the chosen
// language, each playing an animation, for reviewing the looks at a glance.
#include "art/Palette.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Canvas.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/GalleryCell.h"
#include "scene/Scenes.h"
#include "scene/StartupScene.h"

namespace {
// The grid must hold exactly the 80 kinds: GalleryCell splits k into type k / 5 and grade k % 5,
// so 79 is type 15, grade 4.
constexpr int kColumns = 8;
constexpr int kRows = 10;
}  // namespace

void BuildGalleryScene(Scene& scene, const GameConfig& config) {
  BuildStartupObjects(scene, config);
  GameObject* canvas = scene.CreateRoot("Gallery");
  canvas->AddComponent<Canvas>();
  GameObject* bg = canvas->AddChild("Background");
  bg->transform.localPosition = {540, 960, 0};
  auto* img = bg->AddComponent<Image>();
  img->size = {1080, 1920};
  img->shape = [](Painter& p, Rect r) { p.FillRectGradient(r, Color::Rgb(0xfff1d6), Color::Rgb(0xdff3ff)); };
  const float cellW = 1080.0f / kColumns, cellH = 1920.0f / kRows;
  for (int k = 0; k < kColumns * kRows; ++k) {
    const int row = k / kColumns, col = k % kColumns;
    GameObject* cell = canvas->AddChild("Kind" + std::to_string(k));
    // Heights count up from the bottom, hence the subtraction that puts row 0 at the top. Cells
    // are 135 by 192, so kind 9 (row 1, column 1) is centred at 202.5, 1632.
    cell->transform.localPosition = {cellW * (static_cast<float>(col) + 0.5f),
                                     1920 - cellH * (static_cast<float>(row) + 0.5f), 0};
    auto* plate = cell->AddComponent<Image>();
    plate->size = {cellW - 8, cellH - 8};
    plate->cornerRadius = 18;
    // Row plus column alternates between neighbours, giving a checkerboard.
    plate->color = (row + col) % 2 ? Color(1, 1, 1, 0.55f) : Color(1, 0.97f, 0.9f, 0.6f);
    GameObject* fig = cell->AddChild("Figure");
    fig->transform.localPosition = {0, 18, 0};
    auto* figure = fig->AddComponent<SkeletonAnimation>();
    figure->size = {cellW - 24, cellH - 60};
    GameObject* name = cell->AddChild("Name");
    // Relative to the cell's centre: -96 + 22 puts the name 74 below it, near the lower edge.
    name->transform.localPosition = {0, -cellH / 2 + 22, 0};
    auto* label = name->AddComponent<Text>();
    label->size = {cellW - 6, 40};
    label->style.size = 21;
    label->style.bold = true;
    label->color = art::kTextInk;
    // GalleryCell::Awake uses the figure without a null check and picks the look from kind, so
    // these fields must be filled before it runs.
    auto* c = cell->AddComponent<GalleryCell>();
    c->kind = k;
    c->label = label;
    c->figure = figure;
  }
}
