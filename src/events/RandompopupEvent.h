// A popup that announces one event picked at random from a small shipped
// table each time it is shown: title, description, picture, amount and
// duration. It grants nothing; its confirm button does nothing.
//
// Contract:
// - The table (randomPopupCSVfile, one language) is parsed once, in Awake:
//   row 0 is the heading, entry k is row k + 1, the last row (the empty one
//   after the final line break) is not used. Columns: 2 amount, 3 duration
//   in semesters, 4 title, 5 description.
// - Each activation draws nowEventnum uniformly from [0, totalEvnetnum) with
//   the seeded Random; entries 0 and 1 show "x amount", later ones
//   "amount%", and from entry 3 the duration shows as semesters.
// - A bad table never stops the game: an empty table, or an entry with a
//   missing column or a non-number amount or duration, is logged in one line
//   when the table is parsed; a bad entry shows entry 0 instead, and with no
//   usable entry 0 the popup shows nothing.
// - While shown, the back key hides it; the router hears the key first and
//   opens the settings, so back leads to where the popup was opened from.
// - loadOnce is set while the instance that parsed the table lives; only one
//   instance may exist at a time.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/CsvTable.h"
#include "core/EventManager.h"
#include "platform/Component.h"

class Image;
class Text;

class RandompopupEvent : public Component {
 public:
  TextAsset randomPopupCSVfile;
  CsvTable randomEventcsv;
  static inline bool loadOnce = false;
  int nowEventnum = 0;
  int totalEvnetnum = 0;
  Text* title = nullptr;
  Text* des = nullptr;
  Image* image = nullptr;
  std::array<std::string, 3> images{};  // entry 0, entry 1, every other entry
  Text* amount = nullptr;
  Text* period = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void ButtonClick() {}
  void ESCkey(GameObject* obj, EventParam param);

  // Whether entry k can be shown (parsed and checked in Awake).
  bool Usable(int k) const { return k >= 0 && k < static_cast<int>(usable_.size()) && usable_[k]; }

 private:
  void Check();
  void ShowEntry(int k);
  std::vector<bool> usable_;
  bool parsedHere_ = false;
};
