// A scene: its root objects, the update list, deferred destroys, and the
// process-wide routine scheduler.
//
// Contract:
// - Build a scene with CreateRoot/AddChild/AddComponent, set component fields,
//   then call Start(): objects are activated in tree order (Awake, OnEnable).
//   A root that moves itself (or another root) during Start makes no other
//   root be skipped (the rule for activation walks is in GameObject.h).
// - Scene::current() is the running scene (the last one started).
// - Destroy(obj) is deferred to the end of the frame; the object stops getting
//   callbacks at once (OnDisable runs now, OnDestroy at the end of the frame).
//   Safe to call from inside any callback, including the object's own Awake.
// - DontDestroyOnLoad(root) keeps a root object when another scene is loaded.
// - FindByName(name) finds an object by its name or by the end of its path
//   ("Panel/CloseButton"), through an index kept on create, rename and
//   destroy: the first match in tree order that is active in the hierarchy,
//   else the first match. The matches of a query, in tree order, are kept
//   until an object of its last name is created, renamed, moved, reordered or
//   freed (or an ancestor of one is), so a repeated query only checks which
//   match is active.
// - Prefab: a function that fills a fresh (inactive) object; Instantiate runs
//   it under a parent and then activates the copy, so its components see their
//   fields set by the prefab before their Awake.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"

using Prefab = std::function<void(GameObject* root)>;

class Scene {
 public:
  explicit Scene(std::string name = "Scene");
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene* current() { return current_; }
  static RoutineScheduler& routines();

  const std::string& name() const { return name_; }
  GameObject* CreateRoot(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* Find(std::string_view path) const;
  GameObject* FindByName(std::string_view name) const;
  GameObject* Instantiate(const Prefab& prefab, GameObject* parent, std::string name, bool active = true);

  bool started() const { return started_; }
  void Start();

  static void Destroy(GameObject* obj);
  static void Destroy(Component* c);
  void DontDestroyOnLoad(GameObject* obj);
  // Moves the kept roots of `from` into this scene (at the front, in order).
  void AdoptKeptRoots(Scene& from);
  // Asks the frame loop to end this scene with every root (kept ones too) at
  // the end of the frame and to build its restart scene, as at the start of
  // the run. `between` runs while no scene is alive, so nothing the old scene
  // does on its way out can write over what it changes.
  void RequestRestart(std::function<void()> between = nullptr);
  bool restartRequested() const { return restartRequested_; }
  std::function<void()> TakeRestartStep();

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& r : roots_)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  // Frame phases (FrameLoop calls these).
  void FixedStep();
  void UpdatePhase();
  void FlushDestroys();

  size_t liveComponentCount() const { return updateList_.size() - holes_ + idleLive_; }

 private:
  friend class GameObject;
  void Register(Component* c);
  void Unregister(Component* c);
  void QueueDestroy(GameObject* obj);
  void QueueDestroy(Component* c);
  void FinishDestroy(GameObject* obj);
  std::unique_ptr<GameObject> Detach(GameObject* obj);
  void Index(GameObject* obj);
  void Unindex(GameObject* obj);
  // The paths or the order of obj and everything under it change.
  void Moved(const GameObject* obj);
  uint64_t ChangedAt(std::string_view name) const;

  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Named {
    std::vector<GameObject*> objects;
    uint64_t changed = 0;  // the clock when an object of this name last came, went, moved or was reordered
  };
  struct Found {
    uint64_t at = 0;                   // the clock when the matches were collected
    std::vector<GameObject*> matches;  // in tree order
  };

  static inline Scene* current_ = nullptr;
  std::string name_;
  // Declared before the roots: objects leave it as they are freed. A name's
  // entry stays when its last object goes, so its clock keeps counting.
  std::unordered_map<std::string, Named, NameHash, std::equal_to<>> byName_;
  uint64_t clock_ = 0;
  mutable std::unordered_map<std::string, Found, NameHash, std::equal_to<>> found_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<GameObject*> kept_;
  std::vector<Component*> updateList_;
  size_t holes_ = 0;
  size_t idleLive_ = 0;  // live components left out of updateList_ (no Update of their own)
  // The live components that may have a FixedUpdate of their own, in update-list order (null: left).
  std::vector<Component*> fixedList_;
  bool fixedHoles_ = false;
  int iterating_ = 0;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  bool started_ = false;
  bool restartRequested_ = false;
  std::function<void()> restartStep_;
};
