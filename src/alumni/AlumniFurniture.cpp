/*
 * Loads the furniture table, records which pieces are bought and placed, and shows them in the
 * rooms and the shop panel. Awake parses the table into lists by storey, slot and piece, then fits
 * the saved placements to the slot counts, so the table has to come first. Placements hold a
 * piece's number within its slot, while purchases hold the table's own furniture number.
 * FurnitureButtonClick stores the chosen piece, and BuyOrApply later acts on that choice. The
 * bought and placed lists belong to AlumniManager but are changed and saved here.
 */
#include "alumni/AlumniFurniture.h"

#include <cmath>
#include <set>
#include <unordered_map>

#include "alumni/AlumniManager.h"
#include "alumni/AlumniTexts.h"
#include "core/EventManager.h"
#include "core/NumberText.h"
#include "core/PrefArrays.h"
#include "core/ToIntClamped.h"
#include "platform/GameObject.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "round/InitScript.h"

namespace {
constexpr const char* kBoughtKey = "구매한가구list";
// The storey index is appended, so each storey's placements are saved as a list of their own,
// while all purchases share one list.
const std::string kPlacedKey = "설치된가구list";

// Whole numbers as the table writes them; false for anything else.
bool WholeNumber(const CsvTable& t, size_t r, size_t c, int& out) {
  const std::string* s = t.Cell(r, c);
  float v = 0;
  // The limit of one million keeps the cast inside int and within the range where a float holds
  // whole numbers exactly. 2.5 fails the trunc test; negative whole numbers pass, and the caller
  // checks the range.
  if (!s || !ParseNumber(*s, v) || !std::isfinite(v) || v != std::trunc(v) || std::fabs(v) > 1e6f) return false;
  out = static_cast<int>(v);
  return true;
}

// A number of 0 or more, or nothing.
bool Amount(const CsvTable& t, size_t r, size_t c, float& out) {
  const std::string* s = t.Cell(r, c);
  float v = 0;
  if (!s || !ParseNumber(*s, v) || !std::isfinite(v) || v < 0) return false;
  out = v;
  return true;
}

std::string CellText(const CsvTable& t, size_t r, size_t c) {
  const std::string* s = t.Cell(r, c);
  return s ? *s : std::string();
}

template <typename T>
void Grow(std::vector<std::vector<T>>& storey) {
  storey.emplace_back();
}

void Set(Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

void AlumniFurniture::Awake() {
  if (THIS && THIS != this) {
    Scene::Destroy(gameObject);
    return;
  }
  THIS = this;
  LoadCatalogue();
  AlumniManager* m = AlumniManager::THIS;
  // A first start has no placements yet: every storey gets the first storey's
  // slots, all empty. A storey that holds a list keeps it (the first one may
  // only have been unreadable).
  if (m && PrefArrays::GetIntArray(kPlacedKey + "0").empty()) {
    m->설치된가구list.resize(kStoreys);
    for (int s = 0; s < kStoreys; ++s) {
      if (!m->설치된가구list[s].empty()) continue;
      m->설치된가구list[s].assign(static_cast<size_t>(Slots(0)), 0);
      PrefArrays::SetIntArray(kPlacedKey + std::to_string(s), m->설치된가구list[s]);
    }
  }
  FitPlacements();
}

void AlumniFurniture::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

void AlumniFurniture::OnEnable() {
  // Keeps a duplicate, which Awake has marked for removal, from touching the rooms.
  if (THIS != this) return;
  PanelFurnitureSetting();
  // The income is summed on the first activation; after that only a purchase changes it, and
  // BuyOrApply sums it again then.
  if (!started_) CalculateStarProduction();
  started_ = true;
}

void AlumniFurniture::LoadCatalogue() {
  if (loaded_) return;
  loaded_ = true;
  furnituredata = CsvTable::Parse(furnitureCSV);
  const CsvTable& tb = furnituredata;
  const std::string table = tb.name().empty() ? std::string("furnitureCSV") : tb.name();
  // The catalogue lists start empty and grow in step below, so one storey, slot and piece index
  // fits all of them.
  for (auto* c : {&가구이름, &가구설명, &가구그림}) c->assign(kStoreys, {});
  for (auto* c : {&가구가격, &가구효과}) c->assign(kStoreys, {});
  가구전체넘버.assign(kStoreys, {});
  slotNames.assign(kStoreys, {});
  const Language lang = Locale::language();
  // The description sits in the column after the name: 5 and 6 for Korean, 11 and 12 for Japanese,
  // 9 and 10 for any other language.
  const size_t nameCol = lang == Language::Korean ? 5 : lang == Language::Japanese ? 11 : 9;
  std::set<int> numbers;
  auto skip = [&](size_t r, const std::string& why) {
    Log::Error("Table " + table + " row " + std::to_string(r) + " " + why + "; the row is left out");
  };
  // The parsed table ends with the empty row after the last line break.
  const size_t rows = tb.rowCount();
  if (rows >= 2 && tb.Cell(rows - 1, 5))
    Log::Error("Table " + table + " does not end with a line break; its last row is not read");
  // Row 0 and the last row are left out: 10 parsed rows give rows 1 to 8.
  for (size_t r = 1; r + 1 < rows; ++r) {
    if (!tb.Cell(r, 5)) continue;
    int g = 0, s = 0, t = 0;
    if (!WholeNumber(tb, r, 0, g) || !WholeNumber(tb, r, 1, s) || !WholeNumber(tb, r, 2, t)) {
      skip(r, "has a furniture number, storey or slot that is not a whole number");
      continue;
    }
    if (s < 0 || s >= kStoreys) {
      skip(r, "names storey " + std::to_string(s) + ", not 0..3");
      continue;
    }
    const int slots = static_cast<int>(가구이름[s].size());
    // Slots must appear in order. With 2 slots known, 0 and 1 add a piece to an existing slot, 2
    // opens a new one, and 3 is refused because it would leave a gap.
    if (t < 0 || t > slots) {
      skip(r, "names slot " + std::to_string(t) + " of storey " + std::to_string(s) + " before its slot " +
                  std::to_string(slots));
      continue;
    }
    // The number is recorded only once the storey and slot have passed, so a refused row does not
    // block a later row with the same number.
    if (!numbers.insert(g).second) {
      skip(r, "repeats furniture number " + std::to_string(g));
      continue;
    }
    // The first row of a slot opens it in every list and supplies its name from column 3; later
    // rows of that slot do not change the name.
    if (t == slots) {
      Grow(가구이름[s]);
      Grow(가구설명[s]);
      Grow(가구가격[s]);
      Grow(가구전체넘버[s]);
      Grow(가구효과[s]);
      Grow(가구그림[s]);
      slotNames[s].push_back(ToIntClamped(tb.Tolerant(r, 3)));
    }
    // A price of -1 marks a piece that cannot be bought: the panel shows "-" and BuyOrApply stops.
    // A real price of 0 stays valid.
    float price = -1, production = 0;
    if (!Amount(tb, r, 7, price)) {
      Log::Error("Table " + table + " row " + std::to_string(r) + " price \"" + CellText(tb, r, 7) +
                 "\" is not a number of stars; the piece is not for sale");
      price = -1;
    }
    if (!Amount(tb, r, 8, production)) {
      Log::Error("Table " + table + " row " + std::to_string(r) + " production \"" + CellText(tb, r, 8) +
                 "\" is not a number of stars per minute; reading 0");
      production = 0;
    }
    // Each accepted row adds one entry to all six lists, even when its price or production was
    // unreadable. Leaving one out would pair later pieces with the wrong data.
    가구이름[s][t].push_back(CellText(tb, r, nameCol));
    가구설명[s][t].push_back(CellText(tb, r, nameCol + 1));
    가구가격[s][t].push_back(price);
    가구전체넘버[s][t].push_back(g);
    가구효과[s][t].push_back(production);
    가구그림[s][t].push_back(CellText(tb, r, 4));
  }
  // On a first start every storey is given the first storey's slot count, so a storey with more
  // slots is reported here and lengthened in FitPlacements.
  for (int s = 1; s < kStoreys; ++s)
    if (Slots(s) > Slots(0))
      Log::Error("Table " + table + " gives storey " + std::to_string(s) + " " + std::to_string(Slots(s)) +
                 " slots, more than the first storey's " + std::to_string(Slots(0)) +
                 "; its placement list is lengthened to fit");
}

void AlumniFurniture::FitPlacements() {
  AlumniManager* m = AlumniManager::THIS;
  if (!m) return;
  m->설치된가구list.resize(kStoreys);
  for (int s = 0; s < kStoreys; ++s) {
    std::vector<int>& placed = m->설치된가구list[s];
    const size_t slots = static_cast<size_t>(Slots(s));
    // Lists are lengthened but not cut, so extra saved entries stay as they are.
    if (placed.size() >= slots) continue;
    // Lengthening for a table that breaks the slot rule was reported with the table.
    if (Slots(s) <= Slots(0))
      Log::Error("Saved " + kPlacedKey + std::to_string(s) + " holds " + std::to_string(placed.size()) +
                 " entries for " + std::to_string(slots) + " slots; the missing slots read as nothing placed");
    placed.resize(slots, 0);
  }
}

// An unknown storey has 0 slots, and the lookups below build on that: Items gives 0, Exists is
// false, and the getters return -1, 0 or an empty name instead of reading outside the lists.
int AlumniFurniture::Slots(int s) const {
  return s >= 0 && s < static_cast<int>(가구이름.size()) ? static_cast<int>(가구이름[s].size()) : 0;
}

int AlumniFurniture::Items(int s, int t) const {
  return t >= 0 && t < Slots(s) ? static_cast<int>(가구이름[s][t].size()) : 0;
}

// Pieces count from 1 because 0 in a placement list means an empty slot; the catalogue lists are
// therefore read at n - 1.
bool AlumniFurniture::Exists(int s, int t, int n) const { return n >= 1 && n <= Items(s, t); }

int AlumniFurniture::GlobalNumber(int s, int t, int n) const {
  return Exists(s, t, n) ? 가구전체넘버[s][t][n - 1] : -1;
}

float AlumniFurniture::Price(int s, int t, int n) const { return Exists(s, t, n) ? 가구가격[s][t][n - 1] : -1; }

float AlumniFurniture::Production(int s, int t, int n) const { return Exists(s, t, n) ? 가구효과[s][t][n - 1] : 0; }

std::string AlumniFurniture::Sprite(int s, int t, int n) const {
  return Exists(s, t, n) ? "alumni_furniture_" + 가구그림[s][t][n - 1] : std::string();
}

bool AlumniFurniture::IsPlaced(int s, int t, int n) const {
  const AlumniManager* m = AlumniManager::THIS;
  if (!m || !Exists(s, t, n) || s >= static_cast<int>(m->설치된가구list.size())) return false;
  const auto& placed = m->설치된가구list[s];
  return t < static_cast<int>(placed.size()) && placed[t] == n;
}

bool AlumniFurniture::IsBought(int s, int t, int n) const {
  const AlumniManager* m = AlumniManager::THIS;
  // Ownership goes by the table's furniture number, so a piece stays bought even if its row moves
  // to another slot.
  const int g = GlobalNumber(s, t, n);
  if (!m || g < 0) return false;
  for (int b : m->산가구list)
    if (b == g) return true;
  return false;
}

// Tab i belongs to storey i + 1: with 2 storeys open, tabs 2 and 3 are locked. Without a manager
// one storey counts as open, and a tab above 3 is not locked by this test.
bool AlumniFurniture::TabLocked(int i) const {
  const int open = AlumniManager::THIS ? AlumniManager::THIS->alumni_totalLv : 1;
  return open <= i && i <= 3;
}

std::vector<GameObject*>* AlumniFurniture::Category(int s) {
  switch (s) {
    case 0:
      return &furniture_category_1f;
    case 1:
      return &furniture_category_2f;
    case 2:
      return &furniture_category_3f;
    case 3:
      return &furniture_category_4f;
    default:
      return nullptr;
  }
}

float AlumniFurniture::StarsPerMinute() {
  if (!THIS) return 0;
  // With V(4) at 0.5, a base of 10 gives 15 per minute. A result that is negative or not finite
  // reads as 0.
  const float p = THIS->starProductionPerMin * (1 + AlumniManager::V(4));
  return std::isfinite(p) && p > 0 ? p : 0.0f;
}

// Maps each furniture number to its production, then adds up the bought pieces. Placement plays no
// part, so a bought piece earns even when another one stands in its slot. A saved number that the
// table does not contain adds nothing.
void AlumniFurniture::CalculateStarProduction() {
  std::unordered_map<int, float> byNumber;
  for (int s = 0; s < kStoreys; ++s)
    for (int t = 0; t < Slots(s); ++t)
      for (int n = 1; n <= Items(s, t); ++n) byNumber[GlobalNumber(s, t, n)] += Production(s, t, n);
  double total = 0;
  if (const AlumniManager* m = AlumniManager::THIS)
    for (int b : m->산가구list)
      if (auto it = byNumber.find(b); it != byNumber.end()) total += it->second;
  starProductionPerMin = std::isfinite(total) ? static_cast<float>(total) : 0.0f;
}

void AlumniFurniture::FurnitureButtonClick(int floor, int type, int number, GameObject* preview) {
  if (!Exists(floor, type, number)) {
    Log::Error("Furniture button for storey " + std::to_string(floor) + " slot " + std::to_string(type) + " item " +
               std::to_string(number) + " has no piece in the table; nothing opens");
    return;
  }
  // BuyOrApply takes no arguments and works on these three numbers, so they are set only after the
  // piece is known to exist.
  nowfloorNum = floor;
  nowtypeNum = type;
  nowNum = number;
  // Previews of earlier choices are hidden in all holders first, since the new one may sit in a
  // different holder.
  for (GameObject* holder : furnitureImgs)
    if (holder)
      for (const auto& child : holder->children()) child->SetActive(false);
  if (preview) preview->SetActive(true);
  Set(furnitureName, 가구이름[floor][type][number - 1]);
  Set(furnitureDes, 가구설명[floor][type][number - 1]);
  Set(furnitureProduction, "+" + NumberText(Production(floor, type, number)));
  const bool placed = IsPlaced(floor, type, number);
  const bool bought = IsBought(floor, type, number);
  if (furniturePrice) {
    const float price = Price(floor, type, number);
    furniturePrice->gameObject->SetActive(!placed && !bought);
    furniturePrice->text = price >= 0 ? NumberText(price) : "-";
  }
  // Without a price line the button text sits at 0; otherwise it is raised to leave room for the
  // price.
  if (furnitureButtonText)
    furnitureButtonText->gameObject->transform.localPosition.y = placed || bought ? 0 : buttonTextRaise;
  Set(furnitureButtonText, AlumniUi(placed   ? AlumniUITexts::적용중
                                    : bought ? AlumniUITexts::적용하기
                                             : AlumniUITexts::구매하기));
  if (buyingfurniturePanel) buyingfurniturePanel->SetActive(true);
}

void AlumniFurniture::BuyOrApply() {
  const int s = nowfloorNum, t = nowtypeNum, n = nowNum;
  AlumniManager* m = AlumniManager::THIS;
  // A piece already in place ends here, so the panel stays open and no event is raised.
  if (!m || !Exists(s, t, n) || IsPlaced(s, t, n)) return;
  if (IsBought(s, t, n)) {
    // Applying a bought piece costs nothing, and the income needs no new sum because it depends on
    // ownership alone.
    Place(s, t, n);
  } else {
    const float price = Price(s, t, n);
    if (price < 0) return;  // reported with the table
    if (!InitScript::THIS || !InitScript::THIS->SpendStars(price)) {
      m->NotEnoughStar();
      return;
    }
    // Reached only after the payment went through. The purchase has to be in the list before
    // CalculateStarProduction runs, or the new piece would be missing from the income.
    m->산가구list.push_back(GlobalNumber(s, t, n));
    PrefArrays::SetIntArray(kBoughtKey, m->산가구list);
    Place(s, t, n);
    CalculateStarProduction();
  }
  if (buyingfurniturePanel) buyingfurniturePanel->SetActive(false);
  EventManager::TriggerEvent(Events::AlumniFurnitureApply);
}

// A slot holds one number, so the new piece replaces the old one, which stays bought and can be
// applied again. The storey and slot are not checked here; BuyOrApply has done that through
// Exists.
void AlumniFurniture::Place(int s, int t, int n) {
  AlumniManager* m = AlumniManager::THIS;
  std::vector<int>& placed = m->설치된가구list[s];
  if (static_cast<int>(placed.size()) <= t) placed.resize(static_cast<size_t>(t) + 1, 0);
  placed[t] = n;
  PrefArrays::SetIntArray(kPlacedKey + std::to_string(s), placed);
  PanelFurnitureSetting();
}

void AlumniFurniture::PanelFurnitureSetting() {
  const AlumniManager* m = AlumniManager::THIS;
  if (!m) return;
  for (int s = 0; s < kStoreys && s < static_cast<int>(m->설치된가구list.size()); ++s) {
    // The pointer is used without a null test, so Category has to know every storey below
    // kStoreys.
    const std::vector<GameObject*>* category = Category(s);
    const auto& placed = m->설치된가구list[s];
    for (size_t t = 0; t < placed.size() && t < category->size(); ++t) {
      GameObject* slot = (*category)[t];
      if (!slot) continue;
      const auto& pieces = slot->children();
      // Children count from 0 and pieces from 1: a placement of 3 shows child 2 and hides the
      // rest, and 0 hides them all. The scene's children must therefore follow the table's order.
      for (size_t c = 0; c < pieces.size(); ++c) pieces[c]->SetActive(placed[t] == static_cast<int>(c) + 1);
    }
  }
}

void AlumniFurniture::RefreshTabs() {
  for (size_t i = 0; i < tapLocks.size(); ++i)
    if (tapLocks[i]) tapLocks[i]->SetActive(TabLocked(static_cast<int>(i)));
}

void AlumniFurniture::TapbuttonClick(int i) {
  // The locks are refreshed even when the click is then refused, so a storey opened in the
  // meantime loses its lock now.
  RefreshTabs();
  if (TabLocked(i) || i < 0 || i >= static_cast<int>(taps.size())) return;
  for (Button* b : tapButtons)
    if (b) b->interactable = true;
  for (GameObject* page : taps)
    if (page) page->SetActive(false);
  // The open tab's own button is switched off after all were switched on, so only the other tabs
  // can be pressed.
  if (i < static_cast<int>(tapButtons.size()) && tapButtons[i]) tapButtons[i]->interactable = false;
  if (taps[i]) taps[i]->SetActive(true);
  if (scroll) {
    // The view has to be given the new page before it is moved to 0, or the move would apply to
    // the page just hidden.
    scroll->content = taps[i];
    scroll->ScrollTo(0);
  }
}
