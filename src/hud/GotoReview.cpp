/*
 * Counts vacation starts and opens the rating panel when the count, the semester and the saved
 * answer allow it.
 */
#include "hud/GotoReview.h"

#include "core/PrefArrays.h"
#include "platform/GameObject.h"
#include "platform/services/Application.h"
#include "round/InitScript.h"

namespace {
constexpr const char* kReviewSave = "ReviewSave";
}

void GotoReview::OnEnable() { Listen(Events::ReadyToNextRound, &GotoReview::ReviewPanelActive); }

void GotoReview::ReviewPanelActive(GameObject*, EventParam) {
  const InitScript* init = InitScript::THIS;
  if (!PrefArrays::GetBool(kReviewSave) && init && init->totalSemester > 5 && x > 4) {
    x = 0;
    if (reviewPanel) reviewPanel->SetActive(true);
  } else {
    // Counts in early semesters too, so x may be far above 4 when semester 6 comes.
    x += 1;
  }
}

void GotoReview::Reviewed() {
  Application::OpenURL(storePage + applicationId);
  PrefArrays::SetBool(kReviewSave, true);
}
