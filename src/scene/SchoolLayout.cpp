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
  int highest = -1;
  for (size_t i = 0; i < storeys.size(); ++i)
    if (storeys[i] && storeys[i]->activeSelf()) {
      top = std::max(top, storeys[i]->transform.localPosition.y + storeyHeight);
      highest = static_cast<int>(i);
    }
  top_ = top;
  // The site a finished storey opens is shown like a bought storey.
  if (siteFrom_ != kNoSite && highest > siteFrom_ && bought_ < 0) {
    bought_ = highest;
    siteFrom_ = kNoSite;
  }
  highest_ = highest;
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

void SchoolLayout::OnEnable() {
  Listen(Events::AddFloor, &SchoolLayout::Bought);
  Listen(Events::InstantGUI, &SchoolLayout::Finishing);
  Listen(Events::ReadyToNextRound, &SchoolLayout::Finishing);
}

// Only a finished storey opens a site; storeys shown while the school loads stay where they are.
void SchoolLayout::Finishing(GameObject*, EventParam) { siteFrom_ = highest_; }

void SchoolLayout::Bought(GameObject*, EventParam param) {
  if (!param) return;
  int type = -1;
  const auto [p, ec] = std::from_chars(param->data(), param->data() + param->size(), type);
  if (ec == std::errc() && type >= 0) bought_ = type;  // class type n is built on storey n + 1
  siteFrom_ = kNoSite;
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
