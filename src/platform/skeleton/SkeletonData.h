// Skeleton data sets: named figures with their named skins and named
// animations. The sets and the drawings are the game's: it registers them
// once at start-up.
//
// Contract:
// - Register(sets, artist): the first call keeps the sets and the artist
//   that poses and draws them; later calls do nothing. Before it there are
//   no sets and Basic() is an empty set that draws nothing.
// - SkeletonData::Find(name) returns the set or nullptr; sets live for the
//   whole process and never change, so pointers to them stay valid.
//   Basic() is the first registered set, the fallback for unknown names.
// - A set's skins and animations are looked up by exact name. The empty skin
//   name is the set's plain setup look and always exists.
// - Animations carry a duration; whether they loop is the caller's choice.
//   `figure`, `motion` and `param` are the game's numbers; the engine only
//   passes them to the artist.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/FigurePose.h"

class Painter;
class SkeletonData;

struct AnimationInfo {
  std::string name;
  float duration = 1;  // seconds at timeScale 1
  int motion = 0;
  int param = 0;
};

// How the game poses and draws its figures.
struct SkeletonArtist {
  FigurePose (*poseAt)(const AnimationInfo& animation, float time) = nullptr;
  // Centred at the origin, facing right, y up, about size.y tall; effects
  // (glows, sparkles) are left out when `effects` is false (silhouettes).
  void (*draw)(Painter& painter, const SkeletonData& data, int skinId, const FigurePose& pose, Vec2 size,
               bool effects) = nullptr;
};

class SkeletonData {
 public:
  static void Register(std::vector<SkeletonData> sets, SkeletonArtist artist);
  static const SkeletonArtist& Artist();
  static const SkeletonData* Find(std::string_view name);
  static const SkeletonData& Basic();
  static const std::vector<const SkeletonData*>& All();

  const std::string& name() const { return name_; }
  int figure() const { return figure_; }
  const std::vector<std::string>& skins() const { return skins_; }
  const std::vector<AnimationInfo>& animations() const { return animations_; }
  bool HasSkin(std::string_view skin) const;
  // Index of the skin in skins(), -1 for the plain look (or an unknown name).
  int SkinIndex(std::string_view skin) const;
  const AnimationInfo* FindAnimation(std::string_view animation) const;

  SkeletonData(std::string name, int figure, std::vector<std::string> skins, std::vector<AnimationInfo> animations);

 private:
  std::string name_;
  int figure_;
  std::vector<std::string> skins_;  // without the empty setup skin
  std::vector<AnimationInfo> animations_;
};
