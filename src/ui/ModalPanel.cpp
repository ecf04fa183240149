/*
 * Keeps one shared list of the enabled ModalPanel components, so anyOpen just has to test whether
 * that list is empty.
 */
#include "ui/ModalPanel.h"

#include <vector>

namespace {
std::vector<ModalPanel*>& OpenPanels() {
  static std::vector<ModalPanel*> open;
  return open;
}
}  // namespace

void ModalPanel::OnEnable() { OpenPanels().push_back(this); }
void ModalPanel::OnDisable() { std::erase(OpenPanels(), this); }
void ModalPanel::OnDestroy() { std::erase(OpenPanels(), this); }
bool ModalPanel::anyOpen() { return !OpenPanels().empty(); }
