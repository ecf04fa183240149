// The drawings of the skeleton figures: the chick with every named look, the
// four special figures, the props (egg, die, stamp, box, banner, icons) and
// the prologue pages; and the game's skeleton sets they draw.
//
// Contract:
// - RegisterChickArt() registers the sets (art/SkeletonNames.h names them)
//   and this artist with the engine's SkeletonData; it may be called any
//   number of times, the first call does it.
// - PoseAt turns an animation and a time in [0, duration] into a pose; the
//   pose is all a drawing reads besides the set and skin, so a pose can be
//   frozen (setup pose) and drawn any number of times.
// - Draw paints the figure centred at the origin, facing right, y up, about
//   size.y canvas units tall, with the painter's transform and tint.
//   Effects (glows, sparkles, Zzz) are left out when `effects` is false
//   (silhouettes).
// - SkinId resolves a skin name of a set once (-1: the plain setup look);
//   Draw never looks names up.
#pragma once
#include <string_view>

#include "art/figures/FigureTypes.h"
#include "platform/Math.h"
#include "platform/render/Painter.h"
#include "platform/skeleton/FigurePose.h"
#include "platform/skeleton/SkeletonData.h"

void RegisterChickArt();

namespace ChickArt {
FigurePose SetupPose();
FigurePose PoseAt(const AnimationInfo& animation, float time);
// Index of the skin in the set's skins, -1 for the plain look (or an unknown name).
int SkinId(const SkeletonData& data, std::string_view skin);
// True when the set's skin has its own drawing (every listed skin must).
bool HasDrawing(const SkeletonData& data, std::string_view skin);
// `size`: the box the figure fills (height decides the scale; banners and
// garlands also use the width).
void Draw(Painter& painter, const SkeletonData& data, int skinId, const FigurePose& pose, Vec2 size,
          bool effects = true);
}  // namespace ChickArt
