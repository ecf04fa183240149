#include "scene/StartupScene.h"

#include "achievements/AchievementManagerV.h"
#include "art/figures/ChickArt.h"
#include "bonus/TotalBMController.h"
#include "building/ClassManager.h"
#include "core/EventManager.h"
#include "core/TotalTextManager.h"
#include "round/InitScript.h"

void BuildStartupObjects(Scene& scene, const GameConfig& config) {
  RegisterChickArt();  // before any figure is made
  const std::string& dir = config.dataDir;
  scene.CreateRoot("EventManager")->AddComponent<EventManager>();
  scene.CreateRoot("TotalBMController")->AddComponent<TotalBMController>();

  auto* texts = scene.CreateRoot("TotalTextManager")->AddComponent<TotalTextManager>();
  texts->uiTexts = TextAsset::Load(dir, "uiTexts");
  texts->classTexts = TextAsset::Load(dir, "classTexts");
  texts->chikenTexts = TextAsset::Load(dir, "chikenTexts");
  texts->flowTexts = TextAsset::Load(dir, "flowTexts");
  texts->achievementTexts = TextAsset::Load(dir, "achievementTexts");
  texts->ShopUIText = TextAsset::Load(dir, "ShopUIText");
  texts->AlumniName = TextAsset::Load(dir, "AlumniName");
  texts->AlumniUI = TextAsset::Load(dir, "AlumniUI");
  texts->Tutorial = TextAsset::Load(dir, "Tutorial");
  texts->Xmas = TextAsset::Load(dir, "Xmas");
  texts->Songpyeon = TextAsset::Load(dir, "Songpyeon");
  // Scene values: long enough for every text number the game uses.
  texts->ui_strings.resize(272);
  texts->flow_strings.resize(15);
  texts->alumni_ui.resize(52);

  auto* classes = scene.CreateRoot("ClassManager")->AddComponent<ClassManager>();
  classes->ClasslvCost = TextAsset::Load(dir, "ClasslvCost");
  classes->ClassPercentage = TextAsset::Load(dir, "ClassPercentage");
  classes->class_teacherUI = TextAsset::Load(dir, "class_teacherUI");

  auto* init = scene.CreateRoot("InitScript")->AddComponent<InitScript>();
  init->startHeart_test = 500;  // the first class (100) and a few level-ups
  init->startFeather_test = 30;

  // The graduate counts per class type follow the class lists InitScript has just loaded;
  // the storeys read them in their first refresh.
  scene.CreateRoot("AchievementManagerV")->AddComponent<AchievementManagerV>();
}
