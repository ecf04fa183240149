// A skeleton figure: a data set, a skin and one animation track, posed and
// drawn by the game's artist (SkeletonData::Artist).
//
// Contract:
// - Starts on the first registered set (the game's "basic") with the plain
//   skin and no animation (the setup pose). SetSkeletonData switches the set
//   and its starting skin; the track keeps its animation when the new set
//   has one of that name, else clears.
// - Unknown set, skin or animation names never fail hard: each call logs one
//   line and falls back (first set / plain skin / setup pose with no
//   animation) and returns false.
// - Track 0: SetAnimation(name, loop) starts the animation from its first
//   frame. Update() advances it by Time::deltaTime * timeScale, so figures
//   follow game time and the global time scale. A one-shot holds its last
//   frame when done.
// - onComplete(name) runs at the end of a one-shot (once) and at every loop
//   end (once per loop, also when one frame spans several). It may start
//   another animation, change the skin or deactivate the object; the
//   remaining time of that frame is then dropped.
// - SetToSetupPose() puts the figure in its setup pose at once without
//   touching the track; Refresh() re-poses it from the track. The next
//   Update() poses from the track again.
// - Render draws centred on the origin, facing right, about size.y tall,
//   tinted by `color` (black gives a silhouette without effects). Chick
//   figures go through Painter::DrawCached as posed pictures: the track time
//   is quantised to 1/30 s (a headless frame), so the picture for a step is
//   the pose at that step's time.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/render/Graphic.h"
#include "platform/skeleton/FigurePose.h"
#include "platform/skeleton/SkeletonData.h"

class SkeletonAnimation : public Graphic {
 public:
  SkeletonAnimation();

  bool SetSkeletonData(std::string_view dataSet, std::string_view startingSkin = "");
  const SkeletonData& skeletonData() const { return *data_; }
  const std::string& skeletonDataName() const { return data_->name(); }

  bool SetSkin(std::string_view skin);
  const std::string& skinName() const { return skin_; }

  void SetToSetupPose();
  void Refresh();

  bool SetAnimation(std::string_view animation, bool loop);
  void ClearTrack();
  const std::string& animationName() const { return animation_ ? animation_->name : empty_; }
  bool loop() const { return loop_; }
  bool isComplete() const { return animation_ && !loop_ && time_ >= animation_->duration; }
  float trackTime() const { return time_; }
  const FigurePose& pose() const {
    EnsurePosed();
    return pose_;
  }

  // Advances the track by dt seconds of its own time (before timeScale).
  void Advance(float dt);

  std::function<void(const std::string& animation)> onComplete;
  float timeScale = 1;

  void Update() override;
  void Render(Painter& painter) override;

 private:
  // Posing is deferred to the first read or draw: a headless run never pays for it.
  void Pose() { poseDirty_ = true; }
  void EnsurePosed() const;

  const SkeletonData* data_;
  std::string skin_;
  int skinId_ = -1;
  const AnimationInfo* animation_ = nullptr;
  bool loop_ = false;
  float time_ = 0;
  unsigned generation_ = 0;  // bumped whenever the track is replaced
  mutable FigurePose pose_;
  mutable int poseStep_ = -1;  // the track's time in posed-picture steps; -1: the setup pose
  mutable bool poseDirty_ = false;
  static inline const std::string empty_;
};
