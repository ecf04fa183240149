// Box trigger colliders and their contacts.
//
// Contract:
// - A BoxCollider2D takes part while it is active and enabled; its box is
//   `size` around `offset`, scaled by the object's world scale.
// - TriggerContacts::Step (each fixed step) computes the overlapping pairs and
//   calls OnTriggerEnter2D(other) on every live component of both objects for
//   a new pair (the object whose collider became live first is called first),
//   and OnTriggerExit2D when a pair stops overlapping. A collider that leaves
//   (deactivated or destroyed) ends its pairs without exit calls.
// - Callbacks may move, deactivate or destroy objects; the step works on a
//   snapshot and checks liveness before each call.
#pragma once
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class Collider2D : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 offset;
  bool isTrigger = true;
  void OnEnable() override;
  void OnDisable() override;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;
  uint64_t id() const { return id_; }

 private:
  friend class TriggerContacts;
  uint64_t id_ = 0;
};

class BoxCollider2D : public Collider2D {};

class TriggerContacts {
 public:
  static void Step();
  static void Clear();
  static size_t liveCount();
  static size_t pairCount();
};
