/*
 * Fills in a refusal line, shows it through the one instance THIS holds, and starts a timer
 * routine that hides the box again.
 */
#include "ui/ShortNotice.h"

#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

void ShortNotice::Awake() {
  if (!THIS) THIS = this;
}

void ShortNotice::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

void ShortNotice::Show(int uiText) { Show(uiText, "{0}"); }

void ShortNotice::Show(int uiText, const std::string& arg) {
  std::string line = TotalTextManager::UIText(uiText);
  if (const size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, arg);
  ShortNotice* n = THIS;
  if (!n || !n->box || !n->text || !n->gameObject->activeInHierarchy()) {
    Log::Info("refused: " + line);
    return;
  }
  n->shown_ = line;
  n->text->text = line;
  if (TotalTextManager::THIS) n->text->style.font = TotalTextManager::THIS->나눔고딕;
  n->box->SetActive(true);
  // Ends the previous notice's timer; otherwise, with seconds at 2, a notice shown 1.5 s after
  // another would vanish 0.5 s later.
  n->StopRoutine(n->hide_);
  n->hide_ = n->StartRoutine(n->HideLater());
}

Routine ShortNotice::HideLater() {
  co_await WaitForSecondsRealtime{seconds};
  if (box) box->SetActive(false);
  shown_.clear();
}
