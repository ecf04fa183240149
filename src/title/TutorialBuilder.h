// Builds the first-run tutorial as one canvas over the school (under the
// achievement notices and the title): the 19 step panels, each a dimmed
// overlay that takes every tap and a text bubble, the semester's start and
// end confirmations the tutorial asks for, and the skip button.
#pragma once

class GameObject;
class Scene;

// The tutorial's root (inactive; the title's start button activates it for a
// new player). Names for scripts: "TutorialStepNN" (the panels, 06_1 and 09_1
// included), "TutorialSkipButton", "TutorialStep07/HatchedNote" (tap on),
// "TutorialStep16/FinishButton", "StartConfirm/Panel/ConfirmButton",
// "EndConfirm/Panel/ConfirmButton"; a highlighted control's copy carries the
// control's own name under its step panel.
GameObject* BuildTutorial(Scene& scene);
