// The bonus broker: every feature that offers a bonus (a doubled reward, a
// retry, a free shop item) registers its reward and its label here and asks
// for delivery; the reward is paid at once.
//
// Contract:
// - The first instance becomes THIS and survives scene changes; a later one
//   destroys its own object.
// - SetADCallback replaces the registered offer; RewardADsPlay runs it (and
//   does nothing when none is registered). The offer stays registered.
#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

class TotalBMController : public Component {
 public:
  static inline TotalBMController* THIS = nullptr;

  std::function<void()> adcallback;  // the registered offer's reward
  std::string wkoAds;                // its label

  void Awake() override;
  void OnDestroy() override;

  void SetADCallback(std::function<void()> callback, const std::string& label);
  void RewardADsPlay();

  // Register and deliver in one go, as every offer does; nothing when there is no broker.
  static void Deliver(std::function<void()> callback, const std::string& label);
};
