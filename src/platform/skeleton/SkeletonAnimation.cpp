#include "platform/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/Time.h"

SkeletonAnimation::SkeletonAnimation() : data_(&SkeletonData::Basic()) { size = {160, 160}; }

bool SkeletonAnimation::SetSkeletonData(std::string_view dataSet, std::string_view startingSkin) {
  const SkeletonData* found = SkeletonData::Find(dataSet);
  bool ok = found != nullptr;
  if (!ok)
    Log::Warning("SkeletonAnimation: unknown skeleton data \"" + std::string(dataSet) + "\"; using \"" +
                 SkeletonData::Basic().name() + "\"");
  data_ = ok ? found : &SkeletonData::Basic();
  if (animation_) {
    // Keep the track across sets that share the animation (a chick dressed
    // as a special kind keeps walking).
    const AnimationInfo* same = data_->FindAnimation(animation_->name);
    if (same)
      animation_ = same;
    else
      ClearTrack();
  }
  skin_.clear();
  skinId_ = -1;
  if (!startingSkin.empty()) ok = SetSkin(startingSkin) && ok;
  Refresh();
  return ok;
}

bool SkeletonAnimation::SetSkin(std::string_view skin) {
  if (!data_->HasSkin(skin)) {
    Log::Warning("SkeletonAnimation: unknown skin \"" + std::string(skin) + "\" in \"" + data_->name() +
                 "\"; drawing the plain look");
    skin_.clear();
    skinId_ = -1;
    return false;
  }
  skin_ = std::string(skin);
  skinId_ = data_->SkinIndex(skin_);
  return true;
}

void SkeletonAnimation::SetToSetupPose() { pose_ = FigurePose{}; }

void SkeletonAnimation::Refresh() { Pose(); }

bool SkeletonAnimation::SetAnimation(std::string_view animation, bool loop) {
  const AnimationInfo* found = data_->FindAnimation(animation);
  if (!found) {
    Log::Warning("SkeletonAnimation: unknown animation \"" + std::string(animation) + "\" in \"" + data_->name() +
                 "\"; keeping the setup pose");
    ClearTrack();
    return false;
  }
  animation_ = found;
  loop_ = loop;
  time_ = 0;
  ++generation_;
  Pose();
  return true;
}

void SkeletonAnimation::ClearTrack() {
  ++generation_;
  animation_ = nullptr;
  loop_ = false;
  time_ = 0;
  pose_ = FigurePose{};
}

void SkeletonAnimation::Advance(float dt) {
  if (!animation_ || dt <= 0) return;
  const AnimationInfo* playing = animation_;
  const float duration = playing->duration;
  if (!loop_) {
    if (time_ >= duration) return;  // done: holds the last frame
    time_ = std::min(duration, time_ + dt);
    Pose();
    if (time_ >= duration && onComplete) {
      const std::string name = playing->name;  // the callback may replace the track
      onComplete(name);
    }
    return;
  }
  time_ += dt;
  while (time_ >= duration) {
    time_ -= duration;
    if (onComplete) {
      const std::string name = playing->name;
      const unsigned generation = generation_;
      onComplete(name);
      if (generation != generation_) return;  // restarted or replaced inside the callback
    }
  }
  if (animation_ == playing) Pose();
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime * timeScale); }

void SkeletonAnimation::Pose() {
  const auto poseAt = SkeletonData::Artist().poseAt;
  pose_ = animation_ && poseAt ? poseAt(*animation_, time_) : FigurePose{};
}

void SkeletonAnimation::Render(Painter& painter) {
  painter.PushTint(color);
  const bool silhouette = color.r + color.g + color.b < 0.3f;
  if (const auto draw = SkeletonData::Artist().draw) draw(painter, *data_, skinId_, pose_, size, !silhouette);
  painter.PopTint();
}
