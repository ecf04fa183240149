/*
 * Sells the next storey of the hall. NextStep turns the number of open storeys into a table index,
 * ShowInfo displays that entry and Expansion charges for it, so the price shown and the price
 * taken come from the same place. The open count and the donation level live in AlumniManager and
 * are saved here after a purchase.
 */
#include "alumni/AlumniExpansion.h"

#include <algorithm>

#include "alumni/AlumniManager.h"
#include "alumni/AlumniTexts.h"
#include "core/EventManager.h"
#include "round/InitScript.h"
#include "core/NumberText.h"
#include "core/PrefArrays.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
void Set(Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

int AlumniExpansion::NextStep() const {
  const AlumniManager* m = AlumniManager::THIS;
  if (!m || m->alumni_totalLv >= m->maxLv) return -1;
  // Open storeys count from 1: with 2 open the index is 1, the entry that opens storey 3. Both
  // lists must hold it, or there is no step.
  const int i = m->alumni_totalLv - 1;
  return i >= 0 && i < static_cast<int>(des.size()) && i < static_cast<int>(costs.size()) ? i : -1;
}

void AlumniExpansion::ShowInfo() {
  const AlumniManager* m = AlumniManager::THIS;
  if (!m) return;
  const int i = NextStep();
  if (expandButton) expandButton->interactable = i >= 0;
  if (i < 0) {
    // Every storey is open: the panel shows the top storey and no price.
    Set(lv, std::to_string(m->alumni_totalLv) + AlumniUi(AlumniUITexts::층) + " " +
                (TotalTextManager::THIS ? TotalTextManager::THIS->ReturnUIstring(TotalTextManager::UITexts::레벨맥스)
                                        : ""));
    Set(NextDes, "");
    Set(cost, "-");
    return;
  }
  Set(lv, std::to_string(m->alumni_totalLv + 1) + AlumniUi(AlumniUITexts::층));
  Set(NextDes, des[i]);
  Set(cost, NumberText(costs[i]));
}

void AlumniExpansion::Expansion() {
  AlumniManager* m = AlumniManager::THIS;
  if (!m || m->alumni_totalLv >= m->maxLv) return;
  const int i = NextStep();
  if (i < 0) {
    Log::Error("AlumniExpansion has no price for opening storey " + std::to_string(m->alumni_totalLv + 1) +
               "; nothing bought");
    return;
  }
  // Payment comes before any change, so a refusal leaves the hall and its saved counts as they
  // were.
  if (!InitScript::THIS || !InitScript::THIS->SpendStars(static_cast<float>(costs[i]))) {
    m->NotEnoughStar();
    return;
  }
  m->alumni_totalLv += 1;
  PrefsStore::current().SetInt("AlumnitotalLv", m->alumni_totalLv);
  m->donationLv = std::min(m->donationLv + 1, AlumniManager::kMaxLevel);
  PrefsStore::current().SetInt("AlumniDonationLv", m->donationLv);
  // Raised after both counts are updated, so that listeners read the new values.
  EventManager::TriggerEvent(Events::OpenAlumniButton);
  gameObject->SetActive(false);  // the player sees the new storey open
}
