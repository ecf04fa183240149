// The router's back key next to panels that close themselves on it.
#include <gtest/gtest.h>

#include "TestScene.h"
#include "platform/GameObject.h"
#include "ui/InfoPopupManager.h"

// The same event is raised twice on one scene. While a panel listed in selfClosingPanels is open
// the router must leave the settings shut, and once that panel is off it must open them.
TEST(InfoPopupManager, ASelfClosingPanelKeepsTheBackKeyFromOpeningTheSettings) {
  InfoPopupManager* router = nullptr;
  GameObject *settings = nullptr, *own = nullptr;
  TestScene t(TestScene::Build{}, [&](Scene& s) {
    s.CreateRoot("EventManager")->AddComponent<EventManager>();
    GameObject* panels = s.CreateRoot("Panels");
    router = panels->AddComponent<InfoPopupManager>();
    settings = panels->AddChild("SettingPanel");
    own = panels->AddChild("Shop");
    settings->SetActive(false);
    router->SettingPanel = settings;
    router->selfClosingPanels.push_back(own);
  });
  t.Step();
  EventManager::TriggerEvent(Events::ESCKEY);
  EXPECT_FALSE(settings->activeSelf());
  EXPECT_FALSE(router->nowoff);
  // Switched off by hand, but still listed: an entry that is not active must not hold the key
  // back.
  own->SetActive(false);
  EventManager::TriggerEvent(Events::ESCKEY);
  EXPECT_TRUE(settings->activeSelf());
}
