#include "alumni/DonationInfo.h"

#include "alumni/AlumniFurniture.h"
#include "alumni/AlumniManager.h"
#include "alumni/AlumniTexts.h"
#include "building/ClassPanels.h"
#include "platform/ui/Widgets.h"

void DonationInfo::Fill() {
  const AlumniManager* m = AlumniManager::THIS;
  if (!m) return;
  if (lv) lv->text = std::to_string(m->donationLv);
  if (nowMax) nowMax->text = WholeNumber(AlumniManager::Cell(m->기부함value, m->donationLv));
  if (nowstarproduction)
    nowstarproduction->text = FormatGeneral(AlumniFurniture::THIS ? AlumniFurniture::THIS->starProductionPerMin : 0.0f);
}
