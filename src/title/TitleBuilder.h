// Builds the title screen with its prologue, walking chicks and push
// question as one canvas over the school, and the class-start banner.
#pragma once

class GameObject;
class Scene;
class TitleSetting;

// The title's objects (names for scripts: "PrologueTap", "PrologueSkipButton",
// "TitleStartButton", "PushAgreeButton", "PushDeclineButton"); `tutorial` is
// the tutorial's root a new player is handed to, nullptr while there is none.
TitleSetting* BuildTitle(Scene& scene, GameObject* tutorial);
// The semester-start banner "GameStartEffect" under `canvas` (inactive).
GameObject* BuildClassStartBanner(GameObject* canvas);
