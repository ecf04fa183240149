/*
 * Shows one effect's level, price, requirement and value from AlumniManager's tables, and raises
 * the level for stars. Fill and buttonClick work on the same level list, and both lengthen it
 * before use. A press repeats the checks that Fill made for the button, then pays, stores and
 * saves the level and fills the row again, so the labels follow the new level.
 */
#include "alumni/AdminButtonSetting.h"

#include <cmath>
#include <cstdio>

#include "alumni/AlumniManager.h"
#include "alumni/AlumniTexts.h"
#include "core/EventManager.h"
#include "core/NumberText.h"
#include "core/ToIntClamped.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "round/InitScript.h"

namespace {
void Set(Text* t, const std::string& s) {
  if (t) t->text = s;
}

const std::string& Entry(const std::vector<std::string>& a, int i) {
  static const std::string none;
  return i >= 0 && i < static_cast<int>(a.size()) ? a[i] : none;
}
}  // namespace

// Effects 3 and 6 already hold the number to show; the others are ratios, so 0.25 becomes 25
// before the percent sign is added.
std::string AdminButtonSetting::EffectText(int e, float value) {
  switch (e) {
    case 3:  // already percentage points of the top-grade chance
      return "+" + NumberText(value, NumberForm::Tenths) + "%";
    case 6: {  // taps saved; the egg needs whole taps
      const int taps = ToIntClamped(value);
      // Zero taps get no minus sign, so the row cannot read "-0".
      return taps > 0 ? "-" + std::to_string(taps) : std::to_string(taps);
    }
    default:
      return "+" + NumberText(value * 100, NumberForm::Tenths) + "%";
  }
}

bool AdminButtonSetting::ValidEffect() {
  if (thistype >= 0 && thistype < AlumniManager::kEffects) return true;
  // Fill runs on each activation, so without this flag a wrong effect number would log again every
  // time the panel opens.
  if (!reported_)
    Log::Error("AdminButtonSetting on " + name() + ": effect " + std::to_string(thistype) +
               " is not 0..7; the row stays unusable");
  reported_ = true;
  return false;
}

void AdminButtonSetting::Fill() {
  AlumniManager* m = AlumniManager::THIS;
  if (!m || !ValidEffect()) {
    if (thisbutton) thisbutton->interactable = false;
    return;
  }
  const int e = thistype;
  if (m->동문회lvs.size() < AlumniManager::kEffects) m->동문회lvs.resize(AlumniManager::kEffects, 0);
  int L = m->Level(e);
  bool usable = false;
  if (L < AlumniManager::kMaxLevel) {
    usable = AlumniManager::Cell(m->동문회restriction, e, L) <= static_cast<float>(m->alumni_totalLv);
  } else {
    L = AlumniManager::kMaxLevel;
    m->동문회lvs[e] = L;  // a saved 12 is a finished effect
  }
  if (thisbutton) thisbutton->interactable = usable;
  if (const TotalTextManager* tm = TotalTextManager::THIS) {
    Set(typename_, Entry(tm->alumni_name, e));
    Set(typedes, Entry(tm->alumni_des, e));
  }
  const bool max = L > AlumniManager::kMaxLevel - 1;
  Set(typelv, max ? std::string("LV. MAX") : "LV. " + std::to_string(L));
  Set(cost, NumberText(AlumniManager::Cell(m->동문회cost, e, L)));
  if (cost) cost->gameObject->SetActive(!max);
  Set(restriction,
      AlumniUi(AlumniUITexts::필요조건) + " : " + NumberText(AlumniManager::Cell(m->동문회restriction, e, L)));
  const std::string now =
      AlumniUi(AlumniUITexts::현재효과) + " " + EffectText(e, AlumniManager::Cell(m->동문회value, e, L));
  // The value for L + 1 is looked up only below the top level, so the column read here stays
  // within kMaxLevel.
  Set(effect, max ? now
                  : now + "  \u25b6  " + AlumniUi(AlumniUITexts::다음효과) + " " +
                        EffectText(e, AlumniManager::Cell(m->동문회value, e, L + 1)));
}

void AdminButtonSetting::buttonClick() {
  AlumniManager* m = AlumniManager::THIS;
  if (!m || !ValidEffect()) return;
  const int e = thistype;
  if (m->동문회lvs.size() < AlumniManager::kEffects) m->동문회lvs.resize(AlumniManager::kEffects, 0);
  const int L = m->Level(e);
  // Both refusals come before the payment: once SpendStars has succeeded, nothing further down can
  // turn the raise away.
  if (L > AlumniManager::kMaxLevel - 1 ||
      AlumniManager::Cell(m->동문회restriction, e, L) > static_cast<float>(m->alumni_totalLv))
    return;
  if (!InitScript::THIS || !InitScript::THIS->SpendStars(AlumniManager::Cell(m->동문회cost, e, L))) {
    m->NotEnoughStar();
    return;
  }
  m->동문회lvs[e] = L + 1;
  m->SaveLevels();
  if (e == 2) EventManager::TriggerEvent(Events::InstantGUI);
  Fill();
}
