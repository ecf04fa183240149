#include "scene/GalleryCell.h"

#include "art/SkeletonNames.h"
#include "core/TotalTextManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Widgets.h"

namespace {
// Cycle a few motions so the grid is alive but readable.
const char* kMotions[] = {"idle", "walk", "happy", "idle", "surprise", "walk", "touch", "idle"};
}  // namespace

void GalleryCell::Awake() {
  const auto look = SkeletonNames::KindLookOf(kind / 5, kind % 5);
  figure->SetSkeletonData(look.dataSet, look.skin);
  figure->SetSkin(look.skin);
  figure->SetAnimation(kMotions[(kind * 3) % 8], true);
  figure->Advance(0.13f * static_cast<float>(kind % 7));  // out of step with the neighbours
  const TotalTextManager* t = TotalTextManager::THIS;
  if (t && kind < static_cast<int>(t->chiken_namestrings.size())) {
    label->text = t->chiken_namestrings[kind];
    label->style.font = t->나눔고딕;
  }
}
