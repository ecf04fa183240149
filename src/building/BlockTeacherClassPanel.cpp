/*
 * Redraws the management panel of one class from ClassManager's lists and from the alarm flags the
 * open Floor keeps, once when shown and again at the class events it listens to.
 */
#include "building/BlockTeacherClassPanel.h"

#include "building/ClassManager.h"
#include "building/ClassPanels.h"
#include "building/Floor.h"
#include "platform/GameObject.h"
#include "platform/ui/Widgets.h"

using namespace classpanel;

void BlockTeacherClassPanel::OnEnable() {
  Listen(Events::ESCKEY, &BlockTeacherClassPanel::ESCkey);
  ListenToClasses(this, &BlockTeacherClassPanel::Refresh);
  Refresh();
}

void BlockTeacherClassPanel::Refresh(GameObject*, EventParam) {
  const int f = ManagedFloor();
  // A missing ClassManager also gives -1 here, so the pointer below needs no check of its own.
  if (f < 0) return;
  const ClassManager* cm = ClassManager::THIS;
  Set(nowclassName, ClassName(f));
  const bool canTeach = cm->floorlv[f] >= 12;
  if (teacherbutton) teacherbutton->interactable = canTeach;
  Show(textObj, !canTeach);
  const Floor* fl = cm->nowFloor;
  // One badge at a time: a level-up that can be paid hides the teacher badge.
  Show(classal, fl && fl->classAlarm);
  Show(teacheral, fl && !fl->classAlarm && fl->teacherAlarm);
}

void BlockTeacherClassPanel::ESCkey(GameObject*, EventParam) {
  // The level-up and teacher panels lie over this one and take the key first.
  const ClassManager* cm = ClassManager::THIS;
  for (const GameObject* over : {cm ? cm->ClassLVPanel : nullptr, cm ? cm->TeacherManagePanel : nullptr})
    if (over && over->activeInHierarchy()) return;
  gameObject->SetActive(false);
}
