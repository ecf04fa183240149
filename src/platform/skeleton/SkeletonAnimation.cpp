/*
 * Plays one named animation at a time on a skeleton set and draws the resulting figure. Update
 * moves the track's clock forward, and Render works out the pose first if it is marked out of
 * date. Sets that have a "walk" animation normally go through the painter's picture cache in fixed
 * time steps, while other figures are drawn directly. generation_ counts track starts and clears,
 * so the clock can tell when a completion callback has changed the track.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
    // Only the info pointer moves to the new set's entry; loop_, time_ and generation_ stay, so
    // playback continues mid-stride.
    if (same)
      animation_ = same;
    else
      ClearTrack();
  }
  // Skin indexes belong to one set, so the old one must not outlive the switch.
  skin_.clear();
  skinId_ = -1;
  // SetSkin stands first so the skin is still applied to the fallback set when the set name was
  // unknown.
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

// Leaves the track in place, so a playing animation poses the figure again on the next Advance.
void SkeletonAnimation::SetToSetupPose() {
  pose_ = FigurePose{};
  poseStep_ = -1;
  poseDirty_ = false;
}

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
  poseStep_ = -1;
  poseDirty_ = false;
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
  // A long frame can cross the end several times: with a duration of 0.5, a time of 1.2 becomes
  // 0.7, then 0.2, and onComplete runs twice.
  while (time_ >= duration) {
    time_ -= duration;
    if (onComplete) {
      const std::string name = playing->name;
      const unsigned generation = generation_;
      onComplete(name);
      if (generation != generation_) return;  // restarted or replaced inside the callback
    }
  }
  // SetSkeletonData in the callback can swap animation_ without changing generation_; it has
  // already refreshed the pose.
  if (animation_ == playing) Pose();
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime * timeScale); }

namespace {
constexpr float kPosedPicturesPerSecond = 30;  // one picture per frame at the game's frame rate

// The clamp keeps a rounded-up step inside the animation: for a duration of 0.25, step 8 would be
// 0.267 and gives 0.25.
float StepTime(const AnimationInfo& a, int step) {
  return std::min(a.duration, static_cast<float>(step) / kPosedPicturesPerSecond);
}

uint64_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
}  // namespace

void SkeletonAnimation::EnsurePosed() const {
  if (!poseDirty_) return;
  poseDirty_ = false;
  if (!animation_) {
    pose_ = FigurePose{};
    poseStep_ = -1;
    return;
  }
  const auto poseAt = SkeletonData::Artist().poseAt;
  pose_ = poseAt ? poseAt(*animation_, time_) : FigurePose{};
  // Rounds to the nearest step; in a 0.5 second loop, 0.49 gives 14.7, so step 15, which becomes 0
  // below.
  poseStep_ = static_cast<int>(std::lround(time_ * kPosedPicturesPerSecond));
  // A loop's last step is its first one again.
  if (loop_ && StepTime(*animation_, poseStep_) >= animation_->duration) poseStep_ = 0;
}

void SkeletonAnimation::Render(Painter& painter) {
  EnsurePosed();
  const bool silhouette = color.r + color.g + color.b < 0.3f;
  const Color outer = painter.tint();
  // The cache key holds no outer tint, so a figure under any other tint has to be drawn directly.
  const bool plainTint = outer.r >= 1 && outer.g >= 1 && outer.b >= 1 && outer.a >= 1;
  const auto draw = SkeletonData::Artist().draw;
  const auto poseAt = SkeletonData::Artist().poseAt;
  if (!draw) return;
  // Walking figures (the chicks) are many on screen: they go through the cache.
  const bool walker = data_->FindAnimation("walk") != nullptr;
  if (!walker || pose_.alpha < 1 || !plainTint || !painter.drawsAnything()) {
    painter.PushTint(color);
    if (draw) draw(painter, *data_, skinId_, pose_, size, !silhouette);
    painter.PopTint();
    return;
  }
  // Chick figures are drawn as posed pictures: the pose quantised to the
  // frame rate, so a walk cycle is a handful of pictures per look and facing.
  const AnimationInfo* anim = poseStep_ >= 0 ? animation_ : nullptr;
  uint64_t key = HashKey(data_->name(), 0x706f736564ull);
  // Adding 1 turns the plain look's -1 into 0.
  key = HashKey(anim ? anim->name : std::string_view{}, key ^ static_cast<uint64_t>(skinId_ + 1));
  key ^= (static_cast<uint64_t>(anim ? poseStep_ : -1) << 20) * 0x9E3779B97F4A7C15ull;
  key = HashKey(std::string_view(reinterpret_cast<const char*>(&color), sizeof color), key);
  key ^= Bits(size.x) * 0xC2B2AE3D27D4EB4Full ^ Bits(size.y) << 7;
  const SkeletonData* data = data_;
  const int skin = skinId_, step = poseStep_;
  const Color tint = color;
  const Vec2 box = size;
  const Rect bounds{-1.2f * size.y, -1.0f * size.y, 2.4f * size.y, 2.2f * size.y};  // glows and props included
  painter.DrawCached(key, bounds, [=](Painter& q) {
    // Poses from the step, not time_, so the picture matches its key: 0.22 and 0.24 seconds both
    // draw step 7.
    const FigurePose pose = anim && poseAt ? poseAt(*anim, StepTime(*anim, step)) : FigurePose{};
    q.PushTint(tint);
    draw(q, *data, skin, pose, box, !silhouette);
    q.PopTint();
  });
}
