/*
 * Keeps one catalogue button in step with the shared AlumniFurniture. Enabling it subscribes to
 * the apply event and redraws at once, and a click passes the piece's storey, slot and item to
 * that object with the preview.
 */
#include "alumni/AlumniFurnitureBuyButtonController.h"

#include "alumni/AlumniFurniture.h"
#include "alumni/AlumniTexts.h"
#include "core/NumberText.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void AlumniFurnitureBuyButtonController::OnEnable() {
  Listen(Events::AlumniFurnitureApply, &AlumniFurnitureBuyButtonController::ButtonSetting);
  ButtonSetting();
}

void AlumniFurnitureBuyButtonController::ButtonSetting(GameObject*, EventParam) {
  const AlumniFurniture* f = AlumniFurniture::THIS;
  const bool placed = f && f->IsPlaced(thisfloor, thistype, thisnum);
  if (boximgs[0]) boximgs[0]->SetActive(placed);
  if (boximgs[1]) boximgs[1]->SetActive(!placed);
  // Without an AlumniFurniture the not-placed box shows, and caption and price icon stay as they
  // were.
  if (!caption || !f) return;
  const bool bought = f->IsBought(thisfloor, thistype, thisnum);
  const float price = f->Price(thisfloor, thistype, thisnum);
  // Placed wins over bought; a negative price reads as a dash.
  caption->text = placed       ? AlumniUi(AlumniUITexts::적용중)
                  : bought     ? AlumniUi(AlumniUITexts::적용하기)
                  : price >= 0 ? NumberText(price)
                               : "-";
  if (priceIcon) priceIcon->SetActive(!placed && !bought);
}

void AlumniFurnitureBuyButtonController::Buttonclick() {
  if (AlumniFurniture::THIS) AlumniFurniture::THIS->FurnitureButtonClick(thisfloor, thistype, thisnum, exampleImg);
}
