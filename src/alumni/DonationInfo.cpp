/*
 * Copies the donation level, the capacity at that level and the furniture's star rate into
 * whichever labels are set; without an AlumniManager the old texts stay.
 */
#include "alumni/DonationInfo.h"

#include "alumni/AlumniFurniture.h"
#include "alumni/AlumniManager.h"
#include "alumni/AlumniTexts.h"
#include "core/NumberText.h"
#include "platform/ui/Text.h"

void DonationInfo::Fill() {
  const AlumniManager* m = AlumniManager::THIS;
  if (!m) return;
  if (lv) lv->text = std::to_string(m->donationLv);
  if (nowMax) nowMax->text = NumberText(AlumniManager::Cell(m->기부함value, m->donationLv), NumberForm::Whole);
  if (nowstarproduction) nowstarproduction->text = NumberText(AlumniFurniture::StarsPerMinute());
}
