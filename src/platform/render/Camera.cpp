/*
 * Scrolls the view vertically; a maxY below minY pins it to minY.
 */
#include "platform/render/Camera.h"

#include <algorithm>

void Camera::ScrollBy(float dy) {
  Vec3 p = gameObject->transform.localPosition;
  p.y = std::clamp(p.y + dy, minY, std::max(minY, maxY));
  gameObject->transform.localPosition = p;
}
