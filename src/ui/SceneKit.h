// Small helpers the scene builders use to make objects with pictures, labels
// and buttons in one line each.
#pragma once
#include <functional>
#include <string>

#include "art/Palette.h"
#include "platform/GameObject.h"
#include "platform/ui/Widgets.h"

namespace kit {
GameObject* Node(GameObject* parent, const std::string& name, Vec2 pos, bool active = true);
Image* Pic(GameObject* obj, const std::string& sprite, Vec2 size, Color tint = Color::White());
Image* Box(GameObject* obj, Vec2 size, Color color, float radius = 0);
Text* Label(GameObject* obj, const std::string& text, Vec2 size, float fontSize, Color color = art::kTextInk,
            TextAlign align = TextAlign::Center);
// A label showing UI text number n, filled once the texts are loaded.
Text* UiLabel(GameObject* obj, int n, Vec2 size, float fontSize, Color color = art::kTextInk,
              TextAlign align = TextAlign::Center);
// A button object: picture + Button (+ centred label child "Label" with UI text uiText, -1 for none).
Button* MakeButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite,
                   int uiText, std::function<void()> onClick, float fontSize = 40);
// A picture-only round button with an icon child.
Button* IconButton(GameObject* parent, const std::string& name, Vec2 pos, float diameter, const std::string& icon,
                   std::function<void()> onClick);
// A full-screen blocking backdrop and a panel picture on it; returns the panel root (inactive),
// which sounds when it opens and closes.
GameObject* Modal(GameObject* canvasRoot, const std::string& name, Vec2 panelSize, Vec2 center = {540, 960});
// Sets the shared UI font on a label.
void Font(Text* t);
}  // namespace kit
