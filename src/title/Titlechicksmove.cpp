/*
 * Moves a title chick each frame and deactivates it at an edge, freeing it for another spawn.
 */
#include "title/Titlechicksmove.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/TriggerContacts.h"

void Titlechicksmove::Update() {
  const float right = gameObject->transform.localScale.x < 0 ? -1.0f : 1.0f;
  // 1080 / 8 gives 135 pixels a second.
  gameObject->transform.localPosition.x += right * static_cast<float>(kScreenWidth / 8) * Time::deltaTime;
}

void Titlechicksmove::OnTriggerEnter2D(Collider2D* other) {
  if (other && other->CompareTag("Finish")) gameObject->SetActive(false);
}
