/*
 * Builds the widgets for exporting and importing the save and wires them to a single SaveTransfer
 * component. The button callbacks capture its raw pointer and call its public methods, while the
 * labels, rows and panels are stored in its fields for it to fill and toggle later. Last, the two
 * new modals are handed to the router for the back key.
 */
#include "ui/SaveTransferBuilder.h"

#include <string>

#include "core/TotalTextManager.h"
#include "ui/InfoPopupManager.h"
#include "ui/SaveTransfer.h"
#include "ui/SceneKit.h"

using namespace kit;

// settingPanel needs a child named "Panel", as kit::Modal makes. The call replaces the router's
// whole closeFirst list, so entries set earlier are lost and further ones must be added
// afterwards.
SaveTransfer* BuildSaveTransfer(GameObject* canvas, GameObject* settingPanel, InfoPopupManager* router, float y) {
  const Color ink = art::kTextInk;
  // Always active, so the scene an import rebuilt can tell how it went before any panel opens.
  auto* st = Node(canvas, "SaveTransfer", {0, 0})->AddComponent<SaveTransfer>();

  GameObject* sp = settingPanel->Find("Panel");
  MakeButton(
      sp, "ExportSaveButton", {-195, y}, {360, 96}, "button_blue", SaveTransfer::kExport, [st] { st->Export(); }, 34);
  MakeButton(
      sp, "ImportSaveButton", {195, y}, {360, 96}, "button_yellow", SaveTransfer::kImport, [st] { st->OpenList(); },
      34);
  st->message = Label(Node(sp, "TransferMessage", {0, y - 95}), "", {780, 84}, 28, Color::Rgb(0x6b4a2a));

  GameObject* list = Modal(canvas, "SaveImportList", {880, 1080});
  GameObject* lp = list->Find("Panel");
  UiLabel(Node(lp, "Title", {0, 450}), SaveTransfer::kListTitle, {640, 80}, 52, ink)->style.bold = true;
  for (int i = 0; i < SaveTransfer::kRows; ++i) {
    // Rows are centred at 290, 140, -10, -160 and -310; at 130 high, that leaves a gap of 20
    // between them. The -1 leaves out the button's own label, because the day and file name lines
    // take its place.
    Button* row = MakeButton(lp, "Row" + std::to_string(i), {0, 290 - 150.0f * i}, {760, 130}, "button_grey", -1,
                             [st, i] { st->Choose(i); });
    st->rows[i] = row;
    st->rowDays[i] = Label(Node(row->gameObject, "Day", {0, 22}), "", {700, 56}, 42, ink);
    st->rowDays[i]->style.bold = true;
    st->rowNames[i] = Label(Node(row->gameObject, "File", {0, -30}), "", {700, 40}, 28, Color::Rgb(0x6b4a2a));
  }
  // Starts hidden; ShowList turns it on when no export was found.
  st->emptyNote = Node(lp, "EmptyNote", {0, 100}, false);
  UiLabel(st->emptyNote, SaveTransfer::kNoExports, {720, 220}, 40, ink);
  st->olderNote = Label(Node(lp, "OlderNote", {0, -460}, false), "", {760, 50}, 30, Color::Rgb(0x6b4a2a));
  // Closing only hides the list. found_ stays as it is until the next OpenList scans the folder
  // again.
  IconButton(lp, "CloseButton", {400, 500}, 90, "icon_close", [list] { list->SetActive(false); });
  st->listPanel = list;

  GameObject* confirm = Modal(canvas, "SaveImportConfirm", {820, 860});
  GameObject* cp = confirm->Find("Panel");
  UiLabel(Node(cp, "Title", {0, 350}), SaveTransfer::kImport, {600, 80}, 50, ink)->style.bold = true;
  UiLabel(Node(cp, "Question", {0, 170}), SaveTransfer::kConfirmQuestion, {700, 190}, 38, ink);
  st->confirmName = Label(Node(cp, "File", {0, 10}), "", {720, 60}, 36, ink);
  st->confirmName->style.bold = true;
  st->confirmDay = Label(Node(cp, "Day", {0, -65}), "", {720, 56}, 34, Color::Rgb(0x6b4a2a));
  MakeButton(
      cp, "ImportButton", {-180, -290}, {320, 110}, "button_green", SaveTransfer::kImportButton,
      [st] { st->ConfirmImport(); }, 40);
  MakeButton(
      cp, "CancelButton", {180, -290}, {320, 110}, "button_red", TotalTextManager::UITexts::취소,
      [st] { st->CancelImport(); }, 40);
  st->confirmPanel = confirm;

  // The confirmation sits over the list, the list over the settings: the back key closes them in that order.
  router->closeFirst = {confirm, list};
  return st;
}
