/*
 * Fills a notice with the name, description and figure of one kind, and keeps a single backdrop
 * lit while several notices are open. Opening, closing and hiding all pass through
 * RestackBackdrops; a leaving notice names itself there, because it is still among its parent's
 * children at that moment.
 */
#include "chicks/NewGraduationAlram.h"

#include <string>
#include <vector>

#include "chicks/GraduationInfo.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "round/MainGameManager.h"

using graduation::SetText;

void NewGraduationAlram::Setting(int g, int t) {
  grade = g;
  type = t;
  const TotalTextManager* tm = TotalTextManager::THIS;
  // Texts are stored five grades to a type: grade 2 of type 3 reads entry 17. An index outside the
  // list gives an empty text.
  const int i = g + t * 5;
  auto pick = [&](const std::vector<std::string>& v) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : std::string();
  };
  if (tm) {
    SetText(nameText, pick(tm->chiken_namestrings));
    SetText(desText, pick(tm->chiken_desstrings));
  }
  if (SG) {
    if (MainGameManager::THIS) MainGameManager::THIS->SetSkin(SG, t, g);
    SG->SetAnimation("idle", true);
  }
}

void NewGraduationAlram::DeleteThis() {
  RestackBackdrops(this);
  Scene::Destroy(gameObject);
}

void NewGraduationAlram::OnEnable() { RestackBackdrops(nullptr); }

void NewGraduationAlram::OnDisable() {
  RestackBackdrops(this);
  // Hiding the panel discards its notices too. The check avoids a second Destroy when the
  // disabling is itself part of destruction.
  if (!gameObject->destroying()) Scene::Destroy(gameObject);
}

void NewGraduationAlram::RestackBackdrops(const NewGraduationAlram* leaving) const {
  GameObject* parent = gameObject->parent();
  if (!parent) return;
  NewGraduationAlram* front = nullptr;
  for (const auto& c : parent->children()) {
    if (c->destroying() || !c->activeSelf()) continue;
    auto* a = c->GetComponent<NewGraduationAlram>();
    if (!a || a == leaving) continue;
    // Later children lie in front, so each further match puts out the previous one's backdrop and
    // the last remains.
    if (front && front->backdrop) front->backdrop->SetActive(false);
    front = a;
  }
  if (front && front->backdrop) front->backdrop->SetActive(true);
}
