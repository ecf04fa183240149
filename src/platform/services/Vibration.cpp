/*
 * Filters vibration requests through the switch and the cap, then hands them to the installed
 * backend; the built-in one finds or adds a ViewShake on the main camera's object and starts it.
 */
#include "platform/services/Vibration.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/services/ViewShake.h"

namespace {
ViewShakeVibration g_viewShake;
Vibration* g_current = &g_viewShake;
bool g_enabled = true;
}  // namespace

void Vibration::Vibrate(int milliseconds) {
  if (milliseconds <= 0 || !g_enabled) return;
  // Start sees 1 to kMaxMilliseconds only: a request of 5000 arrives as 2000.
  current().Start(std::min(milliseconds, kMaxMilliseconds));
}

void Vibration::SetEnabled(bool on) { g_enabled = on; }
bool Vibration::enabled() { return g_enabled; }

Vibration& Vibration::current() { return *g_current; }
void Vibration::SetCurrent(Vibration* v) { g_current = v ? v : &g_viewShake; }

void ViewShakeVibration::Start(int milliseconds) {
  Camera* cam = Camera::main;
  if (!cam || !cam->gameObject || cam->gameObject->destroying()) return;
  ViewShake* shake = cam->gameObject->GetComponent<ViewShake>();
  if (!shake) shake = cam->gameObject->AddComponent<ViewShake>();
  shake->Begin(milliseconds / 1000.0f);
}
