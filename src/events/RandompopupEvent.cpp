/*
 * Parses a small event table once and shows a randomly drawn entry at each activation. Awake loads
 * the table and Check marks which entries can be shown; OnEnable then draws a number and passes a
 * usable entry, or -1 for none, to ShowEntry. ShowEntry reads cells without testing them, so it
 * depends on Check having passed the entry.
 */
#include "events/RandompopupEvent.h"

#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SceneKit.h"

namespace {
constexpr int kAmount = 2, kPeriod = 3, kTitle = 4, kDes = 5;
// The duration's words around the number of semesters ("{0}").
constexpr int kPeriodText = 195;

void Set(Text* t, const std::string& s) {
  if (!t) return;
  t->text = s;
  kit::Font(t);
}

// With the form "{0} terms" and "2" the result is "2 terms". A form without the placeholder gets
// the number in front, and a missing text leaves the number alone.
std::string PeriodText(const std::string& semesters) {
  std::string form = TotalTextManager::UIText(kPeriodText);
  if (form.empty()) form = "{0}";
  const size_t at = form.find("{0}");
  return at == std::string::npos ? semesters + form : form.replace(at, 3, semesters);
}
}  // namespace

void RandompopupEvent::Awake() {
  if (loadOnce) return;
  randomEventcsv = CsvTable::Parse(randomPopupCSVfile);
  // The heading and the empty last row are taken off: 7 parsed rows give 5 entries.
  totalEvnetnum = static_cast<int>(randomEventcsv.rowCount()) - 2;
  loadOnce = parsedHere_ = true;
  Check();
}

// Releases the static flag when the instance that parsed the table goes, so that a rebuilt scene
// can parse again.
void RandompopupEvent::OnDestroy() {
  if (parsedHere_) loadOnce = false;
}

void RandompopupEvent::Check() {
  const std::string& name = randomEventcsv.name();
  if (totalEvnetnum <= 0) {
    Log::Error("Random popup table " + name + " has no entries; the popup shows nothing");
    totalEvnetnum = 0;
    return;
  }
  usable_.assign(totalEvnetnum, true);
  std::string first;
  int bad = 0;
  for (int k = 0; k < totalEvnetnum; ++k) {
    std::string fault;
    // Keeps the first missing column only. The number checks below read their cells just when this
    // check found no fault.
    for (int c : {kAmount, kPeriod, kTitle, kDes})
      if (!randomEventcsv.Cell(k + 1, c) && fault.empty()) fault = "has no column " + std::to_string(c);
    float v = 0;
    if (fault.empty() && !ParseNumber(*randomEventcsv.Cell(k + 1, kAmount), v))
      fault = "has an amount that is not a number";
    // Entries 0 to 2 show no duration, so theirs may be text; the limit must match the one in
    // ShowEntry.
    if (fault.empty() && k >= 3 && !ParseNumber(*randomEventcsv.Cell(k + 1, kPeriod), v))
      fault = "has a duration that is not a number";
    if (fault.empty()) continue;
    usable_[k] = false;
    if (first.empty()) first = "entry " + std::to_string(k) + " (row " + std::to_string(k + 1) + ") " + fault;
    ++bad;
  }
  if (bad > 0)
    Log::Error("Random popup table " + name + ": " + first + "; " + std::to_string(bad) + " unusable entr" +
               (bad == 1 ? "y" : "ies") + " show entry 0 instead");
}

void RandompopupEvent::OnEnable() {
  Listen(Events::ESCKEY, &RandompopupEvent::ESCkey);
  if (totalEvnetnum <= 0) {
    ShowEntry(-1);
    return;
  }
  nowEventnum = Random::Range(0, totalEvnetnum);
  // A bad entry gives way to entry 0, and -1 clears the popup. nowEventnum keeps the number that
  // was drawn.
  ShowEntry(Usable(nowEventnum) ? nowEventnum : Usable(0) ? 0 : -1);
}

void RandompopupEvent::ShowEntry(int k) {
  if (k < 0) {
    Set(title, "");
    Set(des, "");
    Set(amount, "");
    Set(period, "");
    if (image) image->gameObject->SetActive(false);
    return;
  }
  const size_t row = static_cast<size_t>(k) + 1;
  Set(title, *randomEventcsv.Cell(row, kTitle));
  Set(des, *randomEventcsv.Cell(row, kDes));
  const std::string& a = *randomEventcsv.Cell(row, kAmount);
  Set(amount, k <= 1 ? "x " + a : a + "%");
  Set(period, k <= 2 ? std::string() : PeriodText(*randomEventcsv.Cell(row, kPeriod)));
  if (image) {
    // An earlier activation may have hidden the picture when it had nothing to show.
    image->gameObject->SetActive(true);
    image->sprite = images[k <= 1 ? k : 2];
  }
}

void RandompopupEvent::ESCkey(GameObject*, EventParam) { gameObject->SetActive(false); }
