// Scene objects: a tree of GameObjects, each owning its children and components.
//
// Contract:
// - Objects are created with AddChild (or Scene::CreateRoot / Instantiate) and
//   are owned by their parent (roots by the Scene). Pointers to an object stay
//   valid until it is destroyed; Destroy is deferred to the end of the frame.
// - SetActive(false) deactivates the whole subtree: OnDisable runs children
//   first (reverse of activation); SetActive(true) activates top-down.
// - Moves made by a callback while an activation walks a children list (or
//   the roots at Scene::Start) take effect at once and never make the walk
//   pass over a sibling: when the list changes under it the walk starts over,
//   and every object still in the list when it ends has been activated. An
//   object moved out is settled by the move itself (SetParent activates or
//   deactivates it for its new place); one added or moved in is activated by
//   that add or move.
// - While a scene is still being built (not yet started) no lifecycle call is
//   made; Scene::Start activates everything in tree order.
// - Adding a component to an object that is already active in a started scene
//   runs its Awake and OnEnable at once.
// - `name` reads as a std::string; assigning it renames the object in its
//   scene's name index (Scene::FindByName).
// - Transform: local position (canvas pixels, y up), Euler angles in degrees
//   (y = 180 faces left, z turns in the view plane) and scale.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class Scene;

struct Transform {
  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale{1, 1, 1};
};

class GameObject {
 public:
  // An object's name: a string that tells the scene's index when it changes.
  class Name {
   public:
    operator const std::string&() const { return value_; }
    const std::string& str() const { return value_; }
    Name& operator=(std::string v);
    const char* c_str() const { return value_.c_str(); }
    size_t size() const { return value_.size(); }
    bool empty() const { return value_.empty(); }
    friend bool operator==(const Name& a, const Name& b) { return a.value_ == b.value_; }
    friend bool operator==(const Name& a, std::string_view b) { return a.value_ == b; }
    friend std::string operator+(const Name& a, std::string_view b) { return a.value_ + std::string(b); }
    friend std::string operator+(std::string_view a, const Name& b) { return std::string(a) + b.value_; }
    friend std::string operator+(const char* a, const Name& b) { return a + b.value_; }
    friend std::string operator+(const Name& a, const char* b) { return a.value_ + b; }

   private:
    friend class GameObject;
    Name(GameObject* owner, std::string v) : owner_(owner), value_(std::move(v)) {}
    GameObject* owner_;
    std::string value_;
  };

  GameObject(Scene* scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Name name;
  std::string tag;
  Transform transform;

  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* AddChild(std::string childName);
  // Child by name, or a path of names separated by '/'.
  GameObject* Find(std::string_view path) const;
  // Moves this object under another parent (nullptr: to the scene's roots).
  void SetParent(GameObject* newParent);
  int SiblingIndex() const;
  void SetAsLastSibling();
  // Moves this object to position i among its siblings (clamped to the list).
  void SetSiblingIndex(int i);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool destroying() const { return destroying_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  // Self first, then ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // Self first, then descendants depth-first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& c : children_)
      if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (const auto& c : children_) c->GetComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // World position: the parents' positions and scales applied (rotation about z ignored for position).
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;

 private:
  friend class Scene;
  friend class Component;
  void AttachComponent(std::unique_ptr<Component> c);
  // Brings lifecycle state in line with activeInHierarchy for this subtree.
  void Activate();
  void Deactivate();
  // Activates every object of a children or roots list, as long as *whileTrue (if given) holds.
  static void ActivateEach(const std::vector<std::unique_ptr<GameObject>>& list, const bool* whileTrue);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);

  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool live_ = false;  // lifecycle state: activated and not yet deactivated
  bool destroying_ = false;
};
