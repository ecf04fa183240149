/*
 * Holds the process-wide list of figure sets and answers lookups by exact name. Register moves the
 * sets into one function-local static and then lists their addresses; Find and Basic read that
 * list. Lookups scan in registration order, so the first match wins when a name is repeated.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>

SkeletonData::SkeletonData(std::string name, int figure, std::vector<std::string> skins,
                           std::vector<AnimationInfo> animations)
    : name_(std::move(name)), figure_(figure), skins_(std::move(skins)), animations_(std::move(animations)) {}

// The empty name passes without a search, because skins_ does not list the plain look.
bool SkeletonData::HasSkin(std::string_view skin) const {
  return skin.empty() || std::find(skins_.begin(), skins_.end(), skin) != skins_.end();
}

int SkeletonData::SkinIndex(std::string_view skin) const {
  for (size_t i = 0; i < skins_.size(); ++i)
    if (skins_[i] == skin) return static_cast<int>(i);
  return -1;
}

const AnimationInfo* SkeletonData::FindAnimation(std::string_view animation) const {
  for (const AnimationInfo& a : animations_)
    if (a.name == animation) return &a;
  return nullptr;
}

namespace {
struct Library {
  bool registered = false;
  std::vector<SkeletonData> sets;
  std::vector<const SkeletonData*> all;
  SkeletonArtist artist;
};
Library& TheLibrary() {
  static Library library;
  return library;
}
}  // namespace

void SkeletonData::Register(std::vector<SkeletonData> sets, SkeletonArtist artist) {
  Library& l = TheLibrary();
  // Moving in new sets after the first call would leave pointers already handed out by Find
  // dangling.
  if (l.registered) return;
  l.registered = true;
  l.sets = std::move(sets);
  // The vector must not grow after this loop: a reallocation would invalidate the stored
  // addresses.
  for (const SkeletonData& s : l.sets) l.all.push_back(&s);
  l.artist = artist;
}

const SkeletonArtist& SkeletonData::Artist() { return TheLibrary().artist; }

const std::vector<const SkeletonData*>& SkeletonData::All() { return TheLibrary().all; }

const SkeletonData* SkeletonData::Find(std::string_view name) {
  for (const SkeletonData* s : All())
    if (s->name() == name) return s;
  return nullptr;
}

const SkeletonData& SkeletonData::Basic() {
  // Static, so the returned reference outlives the call.
  static const SkeletonData empty("", 0, {}, {});
  return All().empty() ? empty : *All().front();
}
