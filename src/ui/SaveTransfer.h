// The settings panel's export and import of the whole save, for players. The
// files live in the save folder (beside the store file), named by the day
// they were made.
//
// Contract:
// - Export writes "quillhaven-save-YYYY-MM-DD.json" of the clock's day; a
//   later one of the same day is "...-2.json", "-3", so an earlier export is
//   never replaced. `message` says where it went, or why not.
// - OpenList shows the exports found in the save folder, newest first (the
//   first kRows of them); with none it says so. Choosing one opens the
//   confirmation naming the file and its day; nothing is read before that.
// - ConfirmImport checks the file completely and backs up the current store;
//   a refusal closes both panels and says why in `message`, with nothing
//   changed. A good file restarts the scene: the store is replaced in one
//   commit while no scene is alive (so nothing on its way out writes over it)
//   and the school is built again from it, as at the start of a run. The new
//   scene's SaveTransfer tells the player how it went.
// - Without a store file (a game running from memory) both are refused.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Component.h"

class Button;
class GameObject;
class Text;

class SaveTransfer : public Component {
 public:
  static constexpr int kRows = 5;
  // UI text numbers.
  static constexpr int kExport = 156, kImport = 157, kExported = 158, kExportFailed = 159, kListTitle = 160,
                       kNoExports = 161, kConfirmQuestion = 162, kExportedOn = 163, kImportButton = 164, kRefused = 165,
                       kImported = 166, kImportFailed = 167, kOlder = 168, kDamaged = 169, kChecksum = 170,
                       kNewer = 171;

  struct Found {
    std::string path;
    std::string name;  // the file name
    std::string day;   // "2026-12-24"
    int counter = 1;   // the n-th export of that day
  };

  Text* message = nullptr;  // the last outcome, under the buttons of the settings panel
  GameObject* listPanel = nullptr;
  GameObject* emptyNote = nullptr;
  Text* olderNote = nullptr;
  std::array<Button*, kRows> rows{};
  std::array<Text*, kRows> rowDays{};
  std::array<Text*, kRows> rowNames{};
  GameObject* confirmPanel = nullptr;
  Text* confirmName = nullptr;
  Text* confirmDay = nullptr;

  void Start() override;
  void Export();
  void OpenList();
  void Choose(int row);
  void ConfirmImport();
  void CancelImport();

  const std::vector<Found>& found() const { return found_; }
  // The save folder of the running store; empty (and why) without a store file.
  static std::string SaveFolder(std::string* why = nullptr);
  // Exports in `folder`, newest first.
  static std::vector<Found> FindExports(const std::string& folder);
  // The first export name of `day` not yet taken in `folder`.
  static std::string FreeExportName(const std::string& folder, const DateTime& day);
  // A refusal of the save reader, in the player's language where it is a usual one.
  static std::string Reason(const std::string& error);

 private:
  void Say(int uiText, const std::string& arg);
  void ShowList();
  std::vector<Found> found_;
  int chosen_ = -1;
  // How the import that restarted the scene went, for the next scene to tell.
  struct Outcome {
    bool pending = false;
    bool ok = false;
    std::string text;  // the day imported, or the reason it failed
  };
  static Outcome outcome_;
};
