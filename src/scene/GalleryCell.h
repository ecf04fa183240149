// One cell of the gallery (all 80 chick kinds in a grid, for reviewing the
// looks at a glance).
#pragma once
#include "platform/Component.h"

class Text;
class SkeletonAnimation;

// Names its kind once the texts are loaded and keeps the figure busy.
class GalleryCell : public Component {
 public:
  int kind = 0;
  Text* label = nullptr;
  SkeletonAnimation* figure = nullptr;
  void Awake() override;
};
