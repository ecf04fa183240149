// --dump-scene: the object tree as JSON lines, one object a line: path,
// active flags, and the canvas rectangle of its UI element when it has one.
#pragma once
#include <string>

class Scene;
std::string DumpSceneJson(Scene& scene);
