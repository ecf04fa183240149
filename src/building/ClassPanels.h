// What the class panels share: the helpers they fill their labels with.
// Each panel is a component in the file named after it (PriceButton,
// BlockTeacherClassPanel, ClassLvUp, SpecialFurnitureSetting, NewClassOpen,
// InstantCompletePanel, TeacherManager).
#pragma once
#include <string>

#include "core/EventManager.h"

class GameObject;
class Text;

namespace classpanel {
std::string Ui(int n);
std::string ClassName(int i);
// Sets a label in the panels' font; a null label is skipped.
void Set(Text* t, const std::string& s);
void Show(GameObject* o, bool on);
// The storey the panels manage, -1 without one.
int ManagedFloor();

// Everything a class panel shows changes only through these.
template <class T>
void ListenToClasses(T* panel, void (T::*refresh)(GameObject*, EventParam)) {
  for (EventName e : {Events::LvUpClass, Events::ClassSpeedLvUp, Events::TeacherData, Events::InstantGUI,
                      Events::HeartAmountChanged, Events::FeatherAmountChanged})
    panel->Listen(e, refresh);
}
}  // namespace classpanel
