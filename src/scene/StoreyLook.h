#pragma once
#include "platform/Component.h"

class Floor;
class Image;

// Draws the class room of the storey's type, or the building site while it has no class.
class StoreyLook : public Component {
 public:
  Floor* floor = nullptr;
  Image* room = nullptr;
  void Update() override;

 private:
  int shownType_ = -2;
};
