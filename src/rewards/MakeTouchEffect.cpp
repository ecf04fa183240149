/*
 * When the pointer is released, puts a pooled burst under this layer; the parent is set first
 * because the position is local to it.
 */
#include "rewards/MakeTouchEffect.h"

#include "chicks/ObjectPooler.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

void MakeTouchEffect::Awake() {
  if (!THIS) THIS = this;
}
void MakeTouchEffect::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

void MakeTouchEffect::Update() {
  if (!Input::pointerUp || !ObjectPooler::THIS) return;
  GameObject* fx = ObjectPooler::THIS->GetPooledTouchObj();
  if (!fx) return;
  fx->SetParent(gameObject);
  fx->transform.localPosition = {Input::pointerPosition.x, Input::pointerPosition.y, 0};
}
