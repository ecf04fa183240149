/*
 * Fills static labels from the text tables; the classes share one helper and differ in the lookup
 * they pass and the field holding the row.
 */
#include "hud/ShowingText.h"

#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace {
using Lookup = const std::string& (TotalTextManager::*)(int) const;

// Stores the found Text in the caller's thisText even when the text manager is absent.
void Fill(Component* c, Text*& thisText, Lookup lookup, int row) {
  thisText = c->gameObject->GetComponent<Text>();
  const TotalTextManager* t = TotalTextManager::THIS;
  if (!t || !thisText) return;
  thisText->text = (t->*lookup)(row);
  thisText->style.font = t->나눔고딕;
}
}  // namespace

void ShowingText::Start() { Fill(this, thisText, &TotalTextManager::ReturnUIstring, uiText); }

// thisText is null until Start has run Fill, so it also marks whether the label has started.
void ShowingText_Alumni::OnEnable() {
  // The first activation fills at its start, like the rest of the family.
  if (thisText) Fill();
}
void ShowingText_Alumni::Start() { Fill(); }
// The leading :: reaches the shared helper, as the member of the same name hides it here.
void ShowingText_Alumni::Fill() { ::Fill(this, thisText, &TotalTextManager::ReturnAlumniUIstring, alumniText); }

void ShowingText_SonpyeonEvent::Start() { Fill(this, thisText, &TotalTextManager::ReturnSongpyeonstring, uiText); }

void ShowingText_XmasCandyEvent::Start() { Fill(this, thisText, &TotalTextManager::ReturnXmasCandystring, uiText); }

void ShowingText_Tutorial::Start() { Fill(this, thisText, &TotalTextManager::ReturnTutorialstring, uiText); }
