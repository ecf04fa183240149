/*
 * Reads the saved NextClassType on each showing and derives the whole offer from it, with the
 * price coming from ClassManager.
 */
#include "building/NewClassOpen.h"

#include "building/ClassManager.h"
#include "building/ClassPanels.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/ui/Widgets.h"

using namespace classpanel;

namespace {
using UI = TotalTextManager::UITexts;
}

void NewClassOpen::OnEnable() {
  Listen(Events::ESCKEY, &NewClassOpen::ESCkey);
  const int n = PrefsStore::current().GetInt("NextClassType", 0);
  // An unknown type blanks the build time and title and leaves the background as it was.
  const bool known = n >= 0 && n < ClassManager::kTypes;
  Set(totalChickens, known ? FillNumber(Ui(UI::공사기간), ClassManager::class_completeTime[n]) : "");
  // A negative price, also used when ClassManager is absent, puts the 레벨맥스 text in place of a
  // number.
  const float price = ClassManager::THIS ? ClassManager::THIS->NewClassPrice() : -1;
  Set(cost, price >= 0 ? NumberText(price) : Ui(UI::레벨맥스));
  if (Bg && known && n < static_cast<int>(bgs.size())) Bg->sprite = bgs[n];
  for (size_t i = 0; i < furnitures.size(); ++i) Show(furnitures[i], static_cast<int>(i) == n);
  Set(title, known ? ClassName(n) : "");
}

void NewClassOpen::ESCkey(GameObject*, EventParam) { gameObject->SetActive(false); }
