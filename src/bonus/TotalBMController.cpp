#include "bonus/TotalBMController.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

void TotalBMController::Awake() {
  if (THIS && THIS != this) {
    Scene::Destroy(gameObject);
    return;
  }
  THIS = this;
  scene()->DontDestroyOnLoad(gameObject);
  // The desktop's notifications need no start-up; they are polled by the game loop.
}

void TotalBMController::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

void TotalBMController::SetADCallback(std::function<void()> callback, const std::string& label) {
  adcallback = std::move(callback);
  wkoAds = label;
}

void TotalBMController::RewardADsPlay() {
  if (!adcallback) return;
  // A copy: the reward may register the next offer while it runs.
  auto reward = adcallback;
  reward();
}

void TotalBMController::Deliver(std::function<void()> callback, const std::string& label) {
  if (!THIS) return;
  THIS->SetADCallback(std::move(callback), label);
  THIS->RewardADsPlay();
}
