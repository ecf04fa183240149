#include "scene/SchoolLayout.h"

#include <algorithm>
#include <charconv>

#include "round/MainGameManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Widgets.h"

void SchoolLayout::Update() {
  float top = firstStoreyY;
  for (GameObject* s : storeys)
    if (s && s->activeSelf()) top = std::max(top, s->transform.localPosition.y + storeyHeight);
  top_ = top;
  if (heaven) heaven->transform.localPosition.y = top;
  if (graduationArea) graduationArea->transform.localPosition.y = top + 500;
  if (roof) roof->transform.localPosition.y = top + 500 + 600;
  if (Camera::main) {
    // Low enough that the egg sits above the bottom controls.
    Camera::main->minY = shopFloor && shopFloor->activeSelf() ? -560 : -330;
    Camera::main->maxY = std::max(Camera::main->minY, top + 500 + 600 + 300 - 1920 + 200);
    Camera::main->ScrollBy(0);  // keep it inside a range that just shrank
  }
  if (bought_ >= 0 && bought_ < static_cast<int>(storeys.size()) && storeys[bought_] &&
      storeys[bought_]->activeSelf()) {
    const float y = storeys[bought_]->transform.localPosition.y;
    Reveal(y, y + storeyHeight);
    bought_ = -1;
  }
  KeepEggClear();
}

void SchoolLayout::OnEnable() { Listen(Events::AddFloor, &SchoolLayout::Bought); }

void SchoolLayout::Bought(GameObject*, EventParam param) {
  if (!param) return;
  int type = -1;
  const auto [p, ec] = std::from_chars(param->data(), param->data() + param->size(), type);
  if (ec == std::errc() && type >= 0) bought_ = type;  // class type n is built on storey n + 1
}

void SchoolLayout::Reveal(float bottom, float top) {
  if (!Camera::main) return;
  const float y = Camera::main->gameObject->transform.localPosition.y;
  float to = y;
  if (top - to > RenderSystem::kCanvasHeight - hudTop) to = top - (RenderSystem::kCanvasHeight - hudTop);
  if (bottom - to < hudBottom) to = bottom - hudBottom;
  Camera::main->ScrollBy(to - y);
}

void SchoolLayout::KeepEggClear() {
  const MainGameManager* g = MainGameManager::THIS;
  if (!egg || !Camera::main || !g || !g->nowInGame || Input::pointerHeld || !egg->activeInHierarchy()) return;
  const Button* b = egg->GetComponent<Button>();
  if (!b) return;
  const Rect r = RenderSystem::CanvasRect(egg, b->size);
  // The controls float over the view, so the egg is clear only above them or off the screen below.
  const float up = hudBottom - r.y, down = r.y + r.h;
  if (up <= 0 || down <= 0) return;
  const float step = std::max(0.05f, std::min(1.0f, 12 * Time::unscaledDeltaTime));
  Camera::main->ScrollBy((up <= down ? -(up + 1) : down + 1) * step);
}
