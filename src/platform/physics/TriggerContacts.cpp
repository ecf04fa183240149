#include "platform/physics/TriggerContacts.h"

#include <algorithm>
#include <map>

#include "platform/GameObject.h"

namespace {
struct Registry {
  std::vector<Collider2D*> live;  // in the order they became live
  std::set<std::pair<uint64_t, uint64_t>> pairs;
  std::map<uint64_t, Collider2D*> byId;
  uint64_t nextId = 1;
};
Registry& R() {
  static Registry r;
  return r;
}

struct Box {
  float x0, y0, x1, y1;
};
Box BoxOf(const Collider2D* c) {
  const Vec3 p = c->gameObject->position();
  const Vec3 s = c->gameObject->lossyScale();
  const float w = std::fabs(c->size.x * s.x), h = std::fabs(c->size.y * s.y);
  const float cx = p.x + c->offset.x * s.x, cy = p.y + c->offset.y * s.y;
  return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

template <class F>
void CallAll(Collider2D* self, F f) {
  GameObject* o = self->gameObject;
  // Snapshot: a callback may add components.
  std::vector<Component*> comps;
  for (const auto& c : o->components()) comps.push_back(c.get());
  for (Component* c : comps)
    if (c->isActiveAndEnabled()) f(c);
}
}  // namespace

const std::string& Collider2D::tag() const { return gameObject->tag; }
bool Collider2D::CompareTag(std::string_view t) const { return gameObject->tag == t; }

void Collider2D::OnEnable() {
  Registry& r = R();
  id_ = r.nextId++;
  r.live.push_back(this);
  r.byId[id_] = this;
}

void Collider2D::OnDisable() {
  Registry& r = R();
  std::erase(r.live, this);
  r.byId.erase(id_);
  std::erase_if(r.pairs, [&](const auto& p) { return p.first == id_ || p.second == id_; });
  id_ = 0;
}

void TriggerContacts::Step() {
  Registry& r = R();
  const std::vector<Collider2D*> snapshot = r.live;
  std::vector<Box> boxes;
  boxes.reserve(snapshot.size());
  for (Collider2D* c : snapshot) boxes.push_back(BoxOf(c));
  std::set<std::pair<uint64_t, uint64_t>> now;
  // Sweep over x keeps this near-linear for a school full of chicks.
  std::vector<size_t> order(snapshot.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].x0 < boxes[b].x0; });
  for (size_t oi = 0; oi < order.size(); ++oi) {
    const size_t i = order[oi];
    for (size_t oj = oi + 1; oj < order.size(); ++oj) {
      const size_t j = order[oj];
      if (boxes[j].x0 >= boxes[i].x1) break;
      if (!Overlap(boxes[i], boxes[j])) continue;
      if (!snapshot[i]->isTrigger && !snapshot[j]->isTrigger) continue;
      const uint64_t a = snapshot[i]->id(), b = snapshot[j]->id();
      now.insert({std::min(a, b), std::max(a, b)});
    }
  }
  std::vector<std::pair<uint64_t, uint64_t>> entered, exited;
  std::set_difference(now.begin(), now.end(), r.pairs.begin(), r.pairs.end(), std::back_inserter(entered));
  std::set_difference(r.pairs.begin(), r.pairs.end(), now.begin(), now.end(), std::back_inserter(exited));
  r.pairs = now;
  auto find = [&](uint64_t id) -> Collider2D* {
    auto it = r.byId.find(id);
    return it == r.byId.end() ? nullptr : it->second;
  };
  for (const auto& [a, b] : exited) {
    Collider2D* ca = find(a);
    Collider2D* cb = find(b);
    if (!ca || !cb) continue;
    CallAll(ca, [&](Component* c) { c->OnTriggerExit2D(cb); });
    if ((cb = find(b)) && (ca = find(a))) CallAll(cb, [&](Component* c) { c->OnTriggerExit2D(ca); });
  }
  for (const auto& [a, b] : entered) {
    Collider2D* ca = find(a);
    Collider2D* cb = find(b);
    if (!ca || !cb) continue;
    CallAll(ca, [&](Component* c) { c->OnTriggerEnter2D(cb); });
    if ((cb = find(b)) && (ca = find(a))) CallAll(cb, [&](Component* c) { c->OnTriggerEnter2D(ca); });
  }
}

void TriggerContacts::Clear() { R().pairs.clear(); }

size_t TriggerContacts::liveCount() { return R().live.size(); }
size_t TriggerContacts::pairCount() { return R().pairs.size(); }
