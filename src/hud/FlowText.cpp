/*
 * Slides its object left by a screen-scaled step each frame and destroys it once lifetime runs
 * out.
 */
#include "hud/FlowText.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"

void FlowText::Update() {
  gameObject->transform.localPosition.x -= speed * (static_cast<float>(Screen::width) / 1080.0f);
  lifetime -= Time::deltaTime;
  if (lifetime <= 0) Scene::Destroy(gameObject);
}
