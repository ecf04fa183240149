// Builds the star stack and its button on the school's screen: the StarStack
// on an always-active node "StarStack" of `parent`, and its button
// "StarStack/StarButton" (inactive until the stack holds a whole star) with
// the stack count "Count", the caption "Caption" and the "Full" badge shown
// while the stack is at its capacity. Pressing it empties the stack and
// hides the button.
//
// Contract: call while the scene is built, after the alumni hall's builder
// or before it (the stack reads the hall at its first frame).
#pragma once
#include "platform/Math.h"

class GameObject;
class StarStack;

StarStack* BuildStarStack(GameObject* parent, Vec2 pos);
