/*
 * Keeps the object tree and the lifecycle state of its components in step. Changes to parent,
 * active flag or component list end in Activate or Deactivate, which walk the subtree and hand
 * each component to ActivateComponent or DeactivateComponent. The live_ flags record what has
 * really been activated, so repeated calls return at once and callbacks may change the tree during
 * a walk. Before the scene starts, only the tree and the flags change.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Scene.h"

GameObject::Name& GameObject::Name::operator=(std::string v) {
  if (v == value_) return *this;
  // The object leaves the index under its old name and re-enters under the new one, so the value
  // must change between these two calls.
  owner_->scene_->Unindex(owner_);
  value_ = std::move(v);
  owner_->scene_->Index(owner_);
  owner_->scene_->Moved(owner_);  // the paths under it changed too
  return *this;
}

GameObject::GameObject(Scene* scene, std::string n) : name(this, std::move(n)), scene_(scene) { scene_->Index(this); }

GameObject::~GameObject() {
  // Children first, then own components (reverse of creation).
  children_.clear();
  while (!components_.empty()) components_.pop_back();
  scene_->Unindex(this);
}

GameObject* GameObject::AddChild(std::string childName) {
  auto child = std::make_unique<GameObject>(scene_, std::move(childName));
  child->parent_ = this;
  GameObject* raw = child.get();
  children_.push_back(std::move(child));
  // Runs after the child is linked, so its callbacks see their parent. If the parent is itself in
  // the middle of Activate, live_ is already true and the later walk finds this child done.
  if (live_) raw->Activate();
  return raw;
}

GameObject* GameObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& c : children_) {
    if (c->destroying_ || c->name != head) continue;
    if (slash == std::string_view::npos) return c.get();
    // A failed branch does not end the search: for "a/b" with two children named a, the second is
    // tried when the first has no b.
    if (GameObject* g = c->Find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  std::unique_ptr<GameObject> self = scene_->Detach(this);
  const bool wasLive = live_;
  parent_ = newParent;
  if (newParent)
    newParent->children_.push_back(std::move(self));
  else
    scene_->roots_.push_back(std::move(self));
  // Judged from the new place in the tree, so OnDisable and OnEnable callbacks already see the new
  // parent. A move between two live parents triggers neither.
  const bool shouldBeLive = scene_->started() && activeInHierarchy() && !destroying_;
  if (wasLive && !shouldBeLive) Deactivate();
  if (!wasLive && shouldBeLive) Activate();
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetAsLastSibling() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  std::rotate(it, it + 1, list.end());
  scene_->Moved(this);
}

void GameObject::SetSiblingIndex(int i) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  const auto to = list.begin() + std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(list.size()) - 1);
  // The index is the final position: in [A,B,C,D], moving A to 2 gives [B,C,A,D], and moving D to
  // 1 gives [A,D,B,C].
  if (to < it)
    std::rotate(to, it, it + 1);
  else
    std::rotate(it, it + 1, to + 1);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!scene_->started() || destroying_) return;
  if (active) {
    // Under a parent that is not live only the flag changes; the parent's own activation picks
    // this object up later.
    if (!parent_ || parent_->live_) Activate();
  } else if (live_) {
    Deactivate();
  }
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  c->gameObject = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (live_) ActivateComponent(raw);
}

void GameObject::ActivateComponent(Component* c) {
  if (!live_ || c->destroyed_ || destroying_) return;
  // Awake runs even for a disabled component. The flag is set before the call so that re-entry
  // from Awake cannot run it twice.
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
    // Awake may have deactivated or destroyed the object (duplicate singletons).
    if (!live_ || c->destroyed_ || destroying_) return;
  }
  // Both flags are read after Awake, which may have called SetEnabled: switched off, it gets no
  // OnEnable; switched off and on again, it is live already.
  if (c->enabled_ && !c->live_) {
    c->live_ = true;
    scene_->Register(c);
    c->OnEnable();
  }
}

void GameObject::DeactivateComponent(Component* c) {
  if (!c->live_) return;
  // Cleared before OnDisable, so StartRoutine refuses inside that callback and a nested
  // deactivation returns at once.
  c->live_ = false;
  scene_->Unregister(c);
  c->OnDisable();
  c->EndListening();
  Scene::routines().StopAllOf(c);
}

void GameObject::Activate() {
  if (live_ || destroying_ || !activeSelf_) return;
  // Set before the walk, so a callback that deactivates this object clears it and stops both
  // loops.
  live_ = true;
  // Index loops: a callback may add components or children.
  for (size_t i = 0; i < components_.size() && live_; ++i) ActivateComponent(components_[i].get());
  ActivateEach(children_, &live_);
}

// In [A,B,C], if B's callback moves B to the end, slot 1 holds C and plain counting would skip it.
// Setting i to the largest size_t makes the ++i wrap to 0.
void GameObject::ActivateEach(const std::vector<std::unique_ptr<GameObject>>& list, const bool* whileTrue) {
  for (size_t i = 0; i < list.size() && (!whileTrue || *whileTrue); ++i) {
    GameObject* o = list[i].get();
    o->Activate();
    // A callback moved objects of this list (reparent, reorder): start over, so
    // no sibling slips past; the ones done already are live and return at once.
    if (i >= list.size() || list[i].get() != o) i = static_cast<size_t>(-1);
  }
}

void GameObject::Deactivate() {
  if (!live_) return;
  for (size_t i = children_.size(); i-- > 0;) children_[i]->Deactivate();
  for (size_t i = components_.size(); i-- > 0;) DeactivateComponent(components_[i].get());
  live_ = false;
}

Vec3 GameObject::position() const {
  Vec3 p = transform.localPosition;
  // Works outward one parent at a time: local x 10 under a parent at 100 with scale 2 gives 10 * 2
  // + 100 = 120. Scale leaves z alone.
  for (const GameObject* o = parent_; o; o = o->parent_) {
    const Vec3& s = o->transform.localScale;
    p = Vec3{p.x * s.x, p.y * s.y, p.z} + o->transform.localPosition;
  }
  return p;
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    transform.localPosition = world;
    return;
  }
  const Vec3 pp = parent_->position();
  const Vec3 ps = parent_->lossyScale();
  // Inverse of position(): (120 - 100) / 2 = 10. An axis with zero parent scale gets 0 instead of
  // a division by zero.
  transform.localPosition = {ps.x != 0 ? (world.x - pp.x) / ps.x : 0, ps.y != 0 ? (world.y - pp.y) / ps.y : 0,
                             world.z - pp.z};
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = transform.localScale;
  for (const GameObject* o = parent_; o; o = o->parent_)
    s = {s.x * o->transform.localScale.x, s.y * o->transform.localScale.y, s.z * o->transform.localScale.z};
  return s;
}
