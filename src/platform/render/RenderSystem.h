// Draws a scene: world roots through the main camera, then the screen layers
// (Canvas roots and nested override canvases) by sortingOrder (stable), each
// subtree in hierarchy order. Also answers "which object is under this canvas
// point" front to back, walking the same layers in reverse, so whatever is
// drawn over something also takes the pointer before it.
#pragma once
#include "platform/Scene.h"
#include "platform/render/Graphic.h"

namespace RenderSystem {
inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

void Render(Scene& scene, Painter& painter, Color background = Color::Rgb(0xfdf6e3));
// The front-most raycast-target graphic under `canvasPoint`, or nullptr.
Graphic* HitTest(Scene& scene, Vec2 canvasPoint);
// The object's full transform from local to canvas coordinates (camera included for world objects).
Affine CanvasTransform(const GameObject* obj);
// The object's `size` rectangle on the canvas (axis-aligned bounds).
Rect CanvasRect(const GameObject* obj, Vec2 size);
bool IsScreenSpace(const GameObject* obj);
}  // namespace RenderSystem
