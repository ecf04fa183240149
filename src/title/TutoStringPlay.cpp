/*
 * Reads the Text beside it at Start; without one, nothing is logged.
 */
#include "title/TutoStringPlay.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

void TutoStringPlay::Start() {
  text = gameObject->GetComponent<Text>();
  if (text) Log::Info(text->text);
}
