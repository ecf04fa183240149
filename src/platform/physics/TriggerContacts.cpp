#include "platform/physics/TriggerContacts.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/GameObject.h"

namespace {
using Pair = std::pair<uint64_t, uint64_t>;

struct Box {
  float x0, y0, x1, y1;
};

struct Registry {
  std::vector<Collider2D*> live;  // in the order they became live, so also by id
  std::vector<Pair> pairs;        // sorted
  uint64_t nextId = 1;
  uint64_t liveGeneration = 0;                              // bumped whenever `live` changes
  uint64_t orderFor = ~0ull;                                // the generation `order` was built for
  std::array<uint32_t, TriggerContacts::kLayers> collides;  // bit b of [a]: layers a and b meet
  // Scratch kept between steps so a step allocates nothing once warm.
  std::vector<Collider2D*> snapshot;
  std::vector<Box> boxes;
  std::vector<uint32_t> order;
  std::vector<Pair> now, entered, exited;
  std::array<std::vector<uint32_t>, TriggerContacts::kLayers> open;
  Registry() { collides.fill(~0u); }
};
Registry& R() {
  static Registry r;
  return r;
}

Box BoxOf(const Collider2D* c) {
  // World position and scale in one walk up the parents (the same sums as position() and lossyScale()).
  const GameObject* o = c->gameObject;
  Vec3 p = o->transform.localPosition;
  Vec3 s = o->transform.localScale;
  for (const GameObject* q = o->parent(); q; q = q->parent()) {
    const Vec3& qs = q->transform.localScale;
    p = Vec3{p.x * qs.x, p.y * qs.y, p.z} + q->transform.localPosition;
    s = {s.x * qs.x, s.y * qs.y, s.z * qs.z};
  }
  const float w = std::fabs(c->size.x * s.x), h = std::fabs(c->size.y * s.y);
  const float cx = p.x + c->offset.x * s.x, cy = p.y + c->offset.y * s.y;
  return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

int LayerIndex(int layer) { return std::clamp(layer, 0, TriggerContacts::kLayers - 1); }

Collider2D* Find(uint64_t id) {
  const auto& live = R().live;
  auto it = std::lower_bound(live.begin(), live.end(), id, [](const Collider2D* c, uint64_t v) { return c->id() < v; });
  return it != live.end() && (*it)->id() == id ? *it : nullptr;
}

template <class F>
void CallAll(Collider2D* self, F f) {
  GameObject* o = self->gameObject;
  // Components added by a callback are appended and not called; none is removed before the frame ends.
  const auto& comps = o->components();
  const size_t n = comps.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = comps[i].get(); c->isActiveAndEnabled()) f(c);
}
}  // namespace

const std::string& Collider2D::tag() const { return gameObject->tag; }
bool Collider2D::CompareTag(std::string_view t) const { return gameObject->tag == t; }

void Collider2D::OnEnable() {
  Registry& r = R();
  id_ = r.nextId++;
  r.live.push_back(this);
  ++r.liveGeneration;
}

void Collider2D::OnDisable() {
  Registry& r = R();
  std::erase(r.live, this);
  ++r.liveGeneration;
  std::erase_if(r.pairs, [&](const Pair& p) { return p.first == id_ || p.second == id_; });
  id_ = 0;
}

void TriggerContacts::SetLayersMeet(int a, int b, bool meet) {
  Registry& r = R();
  const int la = LayerIndex(a), lb = LayerIndex(b);
  if (meet) {
    r.collides[la] |= 1u << lb;
    r.collides[lb] |= 1u << la;
  } else {
    r.collides[la] &= ~(1u << lb);
    r.collides[lb] &= ~(1u << la);
  }
}

bool TriggerContacts::LayersMeet(int a, int b) { return (R().collides[LayerIndex(a)] >> LayerIndex(b)) & 1u; }

void TriggerContacts::Step() {
  Registry& r = R();
  auto& snapshot = r.snapshot;
  auto& boxes = r.boxes;
  auto& order = r.order;
  snapshot.assign(r.live.begin(), r.live.end());
  boxes.clear();
  for (Collider2D* c : snapshot) boxes.push_back(BoxOf(c));
  // Sweep over x keeps this near-linear for a school full of chicks.
  // Boxes move little between steps: last step's order, insertion-sorted, while the same colliders are live.
  const auto byLeft = [&](uint32_t a, uint32_t b) { return boxes[a].x0 < boxes[b].x0; };
  if (r.orderFor != r.liveGeneration || order.size() != snapshot.size()) {
    order.resize(snapshot.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    std::sort(order.begin(), order.end(), byLeft);
    r.orderFor = r.liveGeneration;
  } else {
    for (size_t i = 1; i < order.size(); ++i)
      for (size_t k = i; k > 0 && byLeft(order[k], order[k - 1]); --k) std::swap(order[k], order[k - 1]);
  }
  r.now.clear();
  // Sweep over x with one list per layer of the boxes still open, so a box is tested only against
  // open boxes of the layers it meets (a chick against the zones, never the other chicks).
  uint32_t openLayers = 0;
  for (uint32_t oi : order) {
    const Box& bi = boxes[oi];
    const Collider2D* ci = snapshot[oi];
    const int li = LayerIndex(ci->layer);
    for (uint32_t meets = r.collides[li] & openLayers; meets;) {
      const int lj = std::countr_zero(meets);
      meets &= meets - 1;
      auto& open = r.open[lj];
      for (size_t k = 0; k < open.size();) {
        const uint32_t j = open[k];
        if (boxes[j].x1 <= bi.x0) {  // ended left of everything still to come
          open[k] = open.back();
          open.pop_back();
          continue;
        }
        ++k;
        const Collider2D* cj = snapshot[j];
        if (!Overlap(bi, boxes[j]) || (!ci->isTrigger && !cj->isTrigger)) continue;
        const uint64_t a = ci->id(), b = cj->id();
        r.now.push_back({std::min(a, b), std::max(a, b)});
      }
      if (open.empty()) openLayers &= ~(1u << lj);
    }
    r.open[li].push_back(oi);
    openLayers |= 1u << li;
  }
  for (int l = 0; openLayers; ++l, openLayers >>= 1)
    if (openLayers & 1u) r.open[l].clear();
  std::sort(r.now.begin(), r.now.end());
  r.entered.clear();
  r.exited.clear();
  std::set_difference(r.now.begin(), r.now.end(), r.pairs.begin(), r.pairs.end(), std::back_inserter(r.entered));
  std::set_difference(r.pairs.begin(), r.pairs.end(), r.now.begin(), r.now.end(), std::back_inserter(r.exited));
  r.pairs.swap(r.now);
  for (const auto& [a, b] : r.exited) {
    Collider2D* ca = Find(a);
    Collider2D* cb = Find(b);
    if (!ca || !cb) continue;
    CallAll(ca, [&](Component* c) { c->OnTriggerExit2D(cb); });
    if ((cb = Find(b)) && (ca = Find(a))) CallAll(cb, [&](Component* c) { c->OnTriggerExit2D(ca); });
  }
  for (const auto& [a, b] : r.entered) {
    Collider2D* ca = Find(a);
    Collider2D* cb = Find(b);
    if (!ca || !cb) continue;
    CallAll(ca, [&](Component* c) { c->OnTriggerEnter2D(cb); });
    if ((cb = Find(b)) && (ca = Find(a))) CallAll(cb, [&](Component* c) { c->OnTriggerEnter2D(ca); });
  }
}

void TriggerContacts::Clear() { R().pairs.clear(); }

size_t TriggerContacts::liveCount() { return R().live.size(); }
size_t TriggerContacts::pairCount() { return R().pairs.size(); }
