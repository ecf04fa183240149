// Box trigger colliders and their contacts. The component Collider2D (and
// BoxCollider2D, its only kind) lives here with TriggerContacts because they
// only exist together: a collider's enable and disable are its entry in the
// contacts' registry, private to TriggerContacts.cpp, and the contacts are
// only ever pairs of colliders.
//
// Contract:
// - A BoxCollider2D takes part while it is active and enabled; its box is
//   `size` around `offset`, scaled by the object's world scale.
// - TriggerContacts::Step (each fixed step) computes the overlapping pairs and
//   calls OnTriggerEnter2D(other) on every live component of both objects for
//   a new pair (the object whose collider became live first is called first),
//   and OnTriggerExit2D when a pair stops overlapping. A collider that leaves
//   (deactivated or destroyed) ends its pairs without exit calls.
// - Each collider is on a layer (0..31); pairs of layers set apart with
//   SetLayersMeet(a, b, false) are never tested nor tracked.
// - Callbacks may move, deactivate or destroy objects; the step works on a
//   snapshot and checks liveness before each call.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class Collider2D : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 offset;
  bool isTrigger = true;
  int layer = 0;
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
  static constexpr int kLayers = 32;
  static void Step();
  // Whether colliders on layers a and b make contacts (all layers meet at first).
  static void SetLayersMeet(int a, int b, bool meet);
  static bool LayersMeet(int a, int b);
  static void Clear();
  static size_t liveCount();
  static size_t pairCount();
};
