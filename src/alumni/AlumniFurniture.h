// The alumni hall's furniture: the catalogue read from the furniture table,
// the catalogue panel with one tab per hall storey and the piece's detail
// panel, buying (stars, once) and placing (free, any time), and the star
// production per minute of every bought piece.
//
// A piece has a place (storey s 0..3, slot t, item n from 1 within the slot)
// and a global number (the table's column 0). AlumniManager keeps what is
// bought (산가구list, by global number) and what is placed
// (설치된가구list[s][t] = item number, 0 for none).
//
// Contract:
// - Put it on an always-active object after the AlumniManager (it needs
//   AlumniManager::THIS in Awake); set furnitureCSV and the scene references
//   before Awake. The first instance becomes THIS; a later one destroys its
//   object.
// - After Awake the catalogue holds only usable rows: a row whose numbers do
//   not parse, whose storey is not 0..3, whose slot skips ahead or whose
//   global number is taken is left out with one line; a price that is not a
//   number of 0 or more makes the piece not for sale, a production that is
//   not one makes it produce 0 (one line each).
// - Every storey's placement list is at least as long as its slots (missing
//   entries read 0, nothing placed, with one line); the first start creates
//   four zero-filled lists as long as the first storey's slots and saves them
//   (a storey that already holds a list keeps it).
// - starProductionPerMin is finite and never negative.
// - Triggers "AlumniFurnitureApply" after each purchase or placement.
#pragma once
#include <string>
#include <vector>

#include "core/CsvTable.h"
#include "platform/Component.h"

class Button;
class GameObject;
class ScrollView;
class Text;

class AlumniFurniture : public Component {
 public:
  static inline AlumniFurniture* THIS = nullptr;
  static constexpr int kStoreys = 4;

  std::vector<Button*> tapButtons;    // one tab per hall storey
  std::vector<GameObject*> tapLocks;  // the lock drawn on each tab while its storey is closed
  std::vector<GameObject*> taps;      // one catalogue page per storey
  GameObject* buyingfurniturePanel = nullptr;
  std::vector<GameObject*> furnitureImgs;  // holders of the preview pictures
  Text* furnitureName = nullptr;
  Text* furnitureDes = nullptr;
  Text* furniturePrice = nullptr;
  Text* furnitureProduction = nullptr;  // the piece's stars per minute
  Text* furnitureButtonText = nullptr;
  float buttonTextRaise = 0;  // how far the button's text sits above centre while a price shows under it
  TextAsset furnitureCSV;
  CsvTable furnituredata;
  // [storey][slot][item - 1]
  template <typename T>
  using Catalogue = std::vector<std::vector<std::vector<T>>>;
  Catalogue<std::string> 가구이름, 가구설명;
  Catalogue<float> 가구가격;  // stars; below 0: not for sale
  Catalogue<int> 가구전체넘버;
  Catalogue<float> 가구효과;                // stars per minute
  Catalogue<std::string> 가구그림;          // what the picture shows (column 4)
  std::vector<std::vector<int>> slotNames;  // [storey][slot]: alumni UI text number of the slot
  float starProductionPerMin = 0;
  int nowfloorNum = 0, nowtypeNum = 0, nowNum = 0;
  ScrollView* scroll = nullptr;
  std::vector<GameObject*> furniture_category_1f, furniture_category_2f, furniture_category_3f, furniture_category_4f;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void CalculateStarProduction();
  void FurnitureButtonClick(int floor, int type, int number, GameObject* preview);
  void BuyOrApply();
  void TapbuttonClick(int i);
  void PanelFurnitureSetting();
  // Reads furnitureCSV into the catalogue, once (Awake does it when the
  // scene builder has not, to lay its slots out).
  void LoadCatalogue();
  // Shows the lock on the tabs of closed storeys.
  void RefreshTabs();

  // Lookups by place; false / 0 / empty outside the catalogue.
  bool Exists(int s, int t, int n) const;
  int Slots(int s) const;
  int Items(int s, int t) const;
  int GlobalNumber(int s, int t, int n) const;
  float Price(int s, int t, int n) const;
  float Production(int s, int t, int n) const;
  bool IsPlaced(int s, int t, int n) const;
  bool IsBought(int s, int t, int n) const;
  bool TabLocked(int i) const;
  std::vector<GameObject*>* Category(int s);
  // What the hall makes per minute: the pieces' production raised by the
  // alumni pride (effect 4); finite and never negative, 0 without the hall.
  static float StarsPerMinute();
  // The picture of the piece: "alumni_furniture_" + the table's column 4.
  std::string Sprite(int s, int t, int n) const;

 private:
  void FitPlacements();
  void Place(int s, int t, int n);
  bool started_ = false;
  bool loaded_ = false;
};
