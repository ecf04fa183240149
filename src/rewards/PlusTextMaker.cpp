/*
 * Turns two bus events into pooled "+ amount" labels placed at the sender. The event's text is the
 * amount, and the handlers do nothing without a sender, a pooler or a free label.
 */
#include "rewards/PlusTextMaker.h"

#include <string>

#include "chicks/ObjectPooler.h"
#include "platform/GameObject.h"
#include "platform/ui/Widgets.h"

namespace {
void SetLabel(GameObject* label, const std::string& text) {
  if (auto* t = label ? label->GetComponent<Text>() : nullptr) t->text = text;
}
}  // namespace

void PlusTextMaker::OnEnable() {
  EventManager::StartListening(Events::PlusTextAppear, this, &PlusTextMaker::PopupplusText);
  EventManager::StartListening(Events::PlusTextAppear_Alumnibuff, this, &PlusTextMaker::PopupplusText_Alumnibuff);
}

// Listening ends here and not on deactivation, so a switched-off maker still answers events.
void PlusTextMaker::OnDestroy() {
  // Kept for the whole activation history; a destroyed maker must not stay on the bus.
  EventManager::StopListening(Events::PlusTextAppear, this, &PlusTextMaker::PopupplusText);
  EventManager::StopListening(Events::PlusTextAppear_Alumnibuff, this, &PlusTextMaker::PopupplusText_Alumnibuff);
}

void PlusTextMaker::PopupplusText(GameObject* sender, EventParam text) {
  if (!ObjectPooler::THIS || !sender) return;
  GameObject* label = ObjectPooler::THIS->GetPooledTextObj();
  if (!label) return;
  // An event without text still gives a label, reading just "+ ".
  SetLabel(label, "+ " + std::string(text.value_or("")));
  label->SetParent(gameObject);
  label->SetPosition(sender->position());
}

void PlusTextMaker::PopupplusText_Alumnibuff(GameObject* sender, EventParam text) {
  if (!ObjectPooler::THIS || !sender) return;
  GameObject* label = ObjectPooler::THIS->GetPooledAlumniBuff_TextObj();
  if (!label) return;
  SetLabel(label, "+ " + std::string(text.value_or("")));
  label->SetParent(gameObject);
  const Vec3 p = sender->position();
  // Sits 35 units below the sender, so it does not cover the plain label when both are shown for
  // one payment.
  label->SetPosition({p.x, p.y - 35, p.z});
}
