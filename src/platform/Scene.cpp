/*
 * Owns the tree of root objects and drives their components. Activation registers components in
 * the update and fixed lists, FixedStep and UpdatePhase walk those lists by index, and Destroy
 * marks and deactivates at once but leaves freeing to FlushDestroys. Entries leaving a list become
 * null holes, so a walk in progress keeps its positions; the holes are squeezed out when no walk
 * is running. Name lookups share one clock: a change stamps the name concerned, and a cached query
 * older than that stamp is collected again.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <utility>

RoutineScheduler& Scene::routines() {
  // One scheduler serves all scenes and is made on the first call, so it outlives any single
  // scene's teardown.
  static RoutineScheduler scheduler;
  return scheduler;
}

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Tear down like a destroy of every root, so singletons clear themselves.
  ++iterating_;
  // Two passes: every root is deactivated and marked before the first OnDestroy runs in the
  // second.
  for (size_t i = roots_.size(); i-- > 0;) {
    GameObject* r = roots_[i].get();
    r->Deactivate();
    r->destroying_ = true;
  }
  for (size_t i = roots_.size(); i-- > 0;) FinishDestroy(roots_[i].get());
  --iterating_;
  roots_.clear();
  if (current_ == this) current_ = nullptr;
}

GameObject* Scene::CreateRoot(std::string name) {
  roots_.push_back(std::make_unique<GameObject>(this, std::move(name)));
  GameObject* raw = roots_.back().get();
  // Before Start the object waits for Start's activation walk; afterwards there is no such walk,
  // so it is activated here.
  if (started_) raw->Activate();
  return raw;
}

GameObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  // For "A/B" the head "A" picks the root and "B" is searched below it. When several roots share
  // the name, the next one is tried if the rest is not found.
  const std::string_view head = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->destroying_ || r->name != head) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

void Scene::Index(GameObject* obj) {
  Named& n = byName_[obj->name.str()];
  n.objects.push_back(obj);
  // The new stamp is greater than that of any cached query, which makes queries ending in this
  // name stale.
  n.changed = ++clock_;
}

void Scene::Unindex(GameObject* obj) {
  auto it = byName_.find(std::string_view(obj->name.str()));
  if (it == byName_.end()) return;
  auto& list = it->second.objects;
  // The last element fills the gap. The order of this list is free, because FindByName sorts its
  // matches.
  if (auto at = std::find(list.begin(), list.end(), obj); at != list.end()) {
    *at = list.back();
    list.pop_back();
  }
  it->second.changed = ++clock_;
}

void Scene::Moved(const GameObject* obj) {
  if (auto it = byName_.find(std::string_view(obj->name.str())); it != byName_.end()) it->second.changed = ++clock_;
  // Descendants are stamped too, since their paths and tree order depend on this object.
  for (const auto& c : obj->children_) Moved(c.get());
}

uint64_t Scene::ChangedAt(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? 0 : it->second.changed;
}

namespace {
// `o` ends the path `path` at a '/' boundary (or is named all of it).
bool EndsPath(const GameObject* o, std::string_view path) {
  if (o->name == path) return true;
  for (const GameObject* p = o;;) {
    const std::string& n = p->name;
    // Matches from the end upwards: for "Panel/CloseButton" the object must be CloseButton and its
    // parent Panel. An object named Panel does not match "MyPanel", because the "My" left over
    // does not end in '/'.
    if (path.size() < n.size() || path.substr(path.size() - n.size()) != n) return false;
    path.remove_suffix(n.size());
    if (path.empty()) return true;
    if (path.back() != '/') return false;
    path.remove_suffix(1);
    p = p->parent();
    if (!p) return false;
  }
}

int Depth(const GameObject* o) {
  int d = 0;
  for (; o->parent(); o = o->parent()) ++d;
  return d;
}

// Whether `a` comes before `b` in a depth-first walk of the scene from its first root.
bool Precedes(const GameObject* a, const GameObject* b) {
  // Lifts the deeper object to the other's depth, then climbs both until they share a parent,
  // where sibling order decides. The same object given twice yields false, as std::sort requires.
  int da = Depth(a), db = Depth(b);
  const GameObject* b0 = b;
  while (da > db) a = a->parent(), --da;
  while (db > da) b = b->parent(), --db;
  if (a == b) return a != b0;  // an ancestor comes before its descendants
  while (a->parent() != b->parent()) a = a->parent(), b = b->parent();
  return a->SiblingIndex() < b->SiblingIndex();
}
}  // namespace

GameObject* Scene::FindByName(std::string_view name) const {
  const size_t slash = name.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  auto found = found_.find(name);
  // Matches collected at clock 7 are reused while the name's stamp is 7 or less; a stamp of 9
  // forces a new collection. A query with a '/' also checks the stamp of the whole text, as an
  // object's own name may contain one.
  const bool fresh = found != found_.end() && ChangedAt(last) <= found->second.at &&
                     (slash == std::string_view::npos || ChangedAt(name) <= found->second.at);
  if (!fresh) {
    std::vector<GameObject*> matches;
    auto consider = [&](GameObject* o) {
      if (EndsPath(o, name) && std::find(matches.begin(), matches.end(), o) == matches.end()) matches.push_back(o);
    };
    if (auto it = byName_.find(last); it != byName_.end())
      for (GameObject* o : it->second.objects) consider(o);
    // A name that itself holds a '/' is found by all of it too.
    if (slash != std::string_view::npos)
      if (auto it = byName_.find(name); it != byName_.end())
        for (GameObject* o : it->second.objects) consider(o);
    std::sort(matches.begin(), matches.end(), Precedes);
    if (found == found_.end()) found = found_.emplace(std::string(name), Found{}).first;
    found->second = {clock_, std::move(matches)};
  }
  const auto& matches = found->second.matches;
  // The cache ignores active state, so it is tested on every call.
  for (GameObject* o : matches)
    if (o->activeInHierarchy()) return o;
  return matches.empty() ? nullptr : matches.front();
}

GameObject* Scene::Instantiate(const Prefab& prefab, GameObject* parent, std::string name, bool active) {
  GameObject* obj = parent ? parent->AddChild(std::move(name)) : CreateRoot(std::move(name));
  obj->SetActive(false);
  if (prefab) prefab(obj);
  if (active) obj->SetActive(true);
  return obj;
}

void Scene::Start() {
  if (started_) return;
  started_ = true;
  // Set before activation, so Awake and OnEnable already see this scene as current.
  current_ = this;
  GameObject::ActivateEach(roots_, nullptr);
}

namespace {
// An object whose ancestor is being destroyed goes with it; queueing it again
// would free it twice.
bool GoesWithAnAncestor(const GameObject* o) {
  for (const GameObject* p = o; p; p = p->parent())
    if (p->destroying()) return true;
  return false;
}
}  // namespace

void Scene::Destroy(GameObject* obj) {
  if (obj && !GoesWithAnAncestor(obj)) obj->scene_->QueueDestroy(obj);
}

void Scene::Destroy(Component* c) {
  if (c && c->gameObject && !c->destroyed_ && !GoesWithAnAncestor(c->gameObject))
    c->gameObject->scene_->QueueDestroy(c);
}

// Marked before OnDisable runs, so an OnDisable that destroys its own object
// again does not queue it twice.
void Scene::QueueDestroy(GameObject* obj) {
  obj->destroying_ = true;
  destroyQueue_.push_back(obj);
  obj->Deactivate();
}

void Scene::QueueDestroy(Component* c) {
  c->destroyed_ = true;
  componentDestroyQueue_.push_back(c);
  c->gameObject->DeactivateComponent(c);
}

void Scene::DontDestroyOnLoad(GameObject* obj) {
  while (obj->parent_) obj = obj->parent_;  // only whole roots can be kept
  // Kept once even if asked twice; AdoptKeptRoots detaches every entry, and a second detach would
  // find nothing.
  if (std::find(kept_.begin(), kept_.end(), obj) == kept_.end()) kept_.push_back(obj);
}

void Scene::RequestRestart(std::function<void()> between) {
  restartRequested_ = true;
  restartStep_ = std::move(between);
}

std::function<void()> Scene::TakeRestartStep() {
  restartRequested_ = false;
  // Leaves the stored step empty, so a request is handed out once.
  return std::exchange(restartStep_, nullptr);
}

void Scene::AdoptKeptRoots(Scene& from) {
  std::vector<std::unique_ptr<GameObject>> moved;
  for (GameObject* k : from.kept_) {
    // A root already being destroyed stays behind and is freed by its old scene.
    if (k->destroying_) continue;
    moved.push_back(from.Detach(k));
  }
  from.kept_.clear();
  std::function<void(GameObject*)> rehome = [&](GameObject* o) {
    // The object leaves the old index and joins the new one. Its live components change lists as
    // well, otherwise the old scene would go on holding pointers to them.
    from.Unindex(o);
    o->scene_ = this;
    Index(o);
    for (auto& c : o->components_)
      if (c->live_) {
        from.Unregister(c.get());
        Register(c.get());
      }
    for (auto& ch : o->children_) rehome(ch.get());
  };
  for (auto& m : moved) {
    rehome(m.get());
    kept_.push_back(m.get());
  }
  roots_.insert(roots_.begin(), std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
}

void Scene::Register(Component* c) {
  if (c->updateIdle_) {  // started before and has no Update: nothing to call
    c->updateDropped_ = true;
    ++idleLive_;
  } else {
    // The slot is the component's index in updateList_, which lets Unregister clear it without a
    // search.
    c->updateSlot_ = static_cast<int>(updateList_.size());
    updateList_.push_back(c);
  }
  if (!c->fixedIdle_) {
    c->inFixedList_ = true;
    fixedList_.push_back(c);
  }
}

void Scene::Unregister(Component* c) {
  if (c->updateDropped_) {
    c->updateDropped_ = false;
    --idleLive_;
  }
  // Confirms that the slot still holds this component; negative slots mean it is not in the list.
  if (c->updateSlot_ >= 0 && c->updateSlot_ < static_cast<int>(updateList_.size()) &&
      updateList_[c->updateSlot_] == c) {
    updateList_[c->updateSlot_] = nullptr;
    ++holes_;
  }
  c->updateSlot_ = -1;
  if (c->inFixedList_) {
    c->inFixedList_ = false;
    for (size_t i = fixedList_.size(); i-- > 0;)
      if (fixedList_[i] == c) {
        fixedList_[i] = nullptr;
        fixedHoles_ = true;
        break;
      }
  }
}

void Scene::FixedStep() {
  ++iterating_;
  // The size is read again on each turn, because a callback may register more components. Those
  // not yet started are skipped until UpdatePhase has called their Start.
  for (size_t i = 0; i < fixedList_.size(); ++i) {
    Component* c = fixedList_[i];
    if (!c || !c->started_) continue;
    c->FixedUpdate();
    if (c->fixedIdle_ && c->inFixedList_ && fixedList_[i] == c) {  // the base one ran: never again
      c->inFixedList_ = false;
      fixedList_[i] = nullptr;
      fixedHoles_ = true;
    }
  }
  --iterating_;
  if (fixedHoles_ && iterating_ == 0) {
    std::erase(fixedList_, nullptr);
    fixedHoles_ = false;
  }
}

void Scene::UpdatePhase() {
  // Compacts only when holes are many and fill over half the list: 40 holes in 70 slots qualify,
  // 40 in 100 do not. Slots are renumbered to match the new positions.
  if (iterating_ == 0 && holes_ > 32 && holes_ * 2 > updateList_.size()) {
    std::erase(updateList_, nullptr);
    for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = static_cast<int>(i);
    holes_ = 0;
  }
  ++iterating_;
  for (size_t i = 0; i < updateList_.size(); ++i) {
    Component* c = updateList_[i];
    if (!c) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      // Start may have deactivated the component, which must then get no Update.
      if (!c->live_) continue;
    }
    c->Update();
    if (c->updateIdle_ && updateList_[i] == c) {  // the base one ran: never again while live
      updateList_[i] = nullptr;
      // One more hole and one more idle component cancel out, so liveComponentCount stays the
      // same.
      ++holes_;
      c->updateSlot_ = -1;
      c->updateDropped_ = true;
      ++idleLive_;
    }
  }
  --iterating_;
}

std::unique_ptr<GameObject> Scene::Detach(GameObject* obj) {
  auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [obj](const auto& p) { return p.get() == obj; });
  if (it == list.end()) return nullptr;
  // Stamped while the object is still in its tree, so cached queries that include it are collected
  // again. The caller receives ownership, and dropping the result frees the subtree.
  Moved(obj);
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  return owned;
}

void Scene::FinishDestroy(GameObject* obj) {
  // Children finish before their parent, last to first, and a component's routines stop before its
  // OnDestroy. Components that never awoke get no OnDestroy.
  for (size_t i = obj->children_.size(); i-- > 0;) {
    obj->children_[i]->destroying_ = true;
    FinishDestroy(obj->children_[i].get());
  }
  for (size_t i = obj->components_.size(); i-- > 0;) {
    Component* c = obj->components_[i].get();
    routines().StopAllOf(c);
    if (c->awoken_ && !(c->destroyed_ && c->updateSlot_ == -2)) c->OnDestroy();
    c->updateSlot_ = -2;  // OnDestroy done
    c->destroyed_ = true;
  }
}

void Scene::FlushDestroys() {
  // Destroys requested by OnDestroy callbacks are handled in the same flush.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    std::vector<Component*> comps;
    // Swapped out first, because OnDestroy may queue more while this batch is walked; the outer
    // loop picks those up.
    comps.swap(componentDestroyQueue_);
    for (Component* c : comps) {
      GameObject* owner = c->gameObject;
      if (owner->destroying_) continue;  // goes with its object
      routines().StopAllOf(c);
      if (c->awoken_) c->OnDestroy();
      auto& list = owner->components_;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    std::vector<GameObject*> objs;
    objs.swap(destroyQueue_);
    // Drop objects that go with a queued ancestor before freeing anything.
    std::vector<GameObject*> tops;
    // A child queued before its parent leaves both in this batch. Only the parent is kept in tops,
    // and the child is freed with it once.
    for (GameObject* o : objs) {
      bool ancestorQueued = false;
      for (GameObject* p = o->parent_; p && !ancestorQueued; p = p->parent_)
        ancestorQueued = std::find(objs.begin(), objs.end(), p) != objs.end();
      if (!ancestorQueued) tops.push_back(o);
    }
    for (GameObject* o : tops) {
      FinishDestroy(o);
      // Removed before the object is freed, so AdoptKeptRoots cannot meet a dangling pointer.
      std::erase(kept_, o);
      Detach(o);  // frees the subtree
    }
  }
}
