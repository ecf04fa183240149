/*
 * Keeps ready-made objects in one list per kind and lends them out again instead of creating new
 * ones. The first activation fills the lists, Get lends an inactive entry, and the putback methods
 * hide it again. Objects stay in their list while lent, so being inactive is the only sign that
 * one is free.
 */
#include "chicks/ObjectPooler.h"

#include "chicks/ChickController.h"
#include "platform/GameObject.h"

void ObjectPooler::Awake() {
  // The first pooler stays in THIS; a later one removes only its own component, not its whole
  // object.
  if (THIS && THIS != this) {
    Scene::Destroy(this);
    return;
  }
  THIS = this;
}

void ObjectPooler::OnDestroy() {
  // The comparison keeps a discarded duplicate from clearing the pointer to the pooler in use.
  if (THIS == this) THIS = nullptr;
}

void ObjectPooler::OnEnable() {
  // Pools are made once; a re-activated pooler keeps its objects.
  if (created_) return;
  created_ = true;
  CreatePool(initChickCount, chickenObj, pooledChickens);
  CreatePool(initHeartCount, heartObj, pooledHearts);
  CreatePool(inittouchCount, touchObj, pooledTouchs);
  CreatePool(textCount, resourceTextObj, pooledTexts);
  CreatePool(alumni_textCount, alumnibuff_TextObj, pooledAlumnibuff_Texts);
  CreatePool(FchickCount, FestvalChickObj, pooledFchicks);
  CreatePool(initFeatherCount, featherObj, pooledFeathers);
  CreatePool(initStarCount, starObj, pooledStars);
  CreatePool(initsongpyeonCount, songpyeonObj, pooledsongpyeons);
}

// Numbering continues from the list's size, so a list of 20 grows with "Pooled20" and names stay
// distinct within it.
void ObjectPooler::CreatePool(int count, const Prefab& prefab, std::vector<GameObject*>& list) {
  if (!prefab) return;
  for (int i = 0; i < count; ++i)
    list.push_back(scene()->Instantiate(prefab, gameObject, "Pooled" + std::to_string(list.size()), false));
}

GameObject* ObjectPooler::Get(const Prefab& prefab, std::vector<GameObject*>& list, bool activate) {
  // The first round searches the existing objects; if all are busy, ten more are made and the
  // second round takes one of them. Without a prefab the result is null, so callers must check it.
  for (int round = 0; round < 2; ++round) {
    for (GameObject* o : list)
      if (!o->activeInHierarchy()) {
        if (activate) o->SetActive(true);
        return o;
      }
    if (!prefab) return nullptr;
    CreatePool(10, prefab, list);
  }
  return nullptr;
}

// The chick is handed out inactive and so still counts as free: activate it before asking for
// another, or the same one comes back.
GameObject* ObjectPooler::GetPooledChickenObj() {
  GameObject* o = Get(chickenObj, pooledChickens, false);
  // Whatever happened to it since it was put back, it leaves the pool as a fresh chick.
  if (o)
    if (auto* c = o->GetComponent<ChickController>()) c->InitChicken();
  return o;
}
GameObject* ObjectPooler::GetPooledHeartObj() { return Get(heartObj, pooledHearts, true); }
GameObject* ObjectPooler::GetPooledTouchObj() { return Get(touchObj, pooledTouchs, true); }
GameObject* ObjectPooler::GetPooledTextObj() { return Get(resourceTextObj, pooledTexts, true); }
GameObject* ObjectPooler::GetPooledAlumniBuff_TextObj() {
  return Get(alumnibuff_TextObj, pooledAlumnibuff_Texts, true);
}
GameObject* ObjectPooler::GetPooledFchicksObj() { return Get(FestvalChickObj, pooledFchicks, true); }
GameObject* ObjectPooler::GetPooledFeatherObj() { return Get(featherObj, pooledFeathers, true); }
GameObject* ObjectPooler::GetPooledStarObj() { return Get(starObj, pooledStars, true); }
GameObject* ObjectPooler::GetPooledSongpyeonObj() { return Get(songpyeonObj, pooledsongpyeons, true); }

void ObjectPooler::PutbackChickenObj(GameObject* o) {
  if (!o) return;
  if (auto* c = o->GetComponent<ChickController>()) c->InitChicken();
  // Brings the chick back under the pooler, so it no longer depends on the parent it was lent to.
  o->SetParent(gameObject);
  o->SetActive(false);
}

void ObjectPooler::PutbackHeartObj(GameObject* o) {
  if (!o) return;
  o->SetParent(gameObject);
  o->SetActive(false);
}
// Hides the object but leaves its parent unchanged, unlike chicks, hearts and feathers.
void ObjectPooler::PutbackTouchObj(GameObject* o) {
  if (o) o->SetActive(false);
}
void ObjectPooler::PutbackTextObj(GameObject* o) {
  if (o) o->SetActive(false);
}
void ObjectPooler::PutbackFchickObj(GameObject* o) {
  if (o) o->SetActive(false);
}
void ObjectPooler::PutbackFeatherObj(GameObject* o) { PutbackHeartObj(o); }
