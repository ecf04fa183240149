// The alumni hall's furniture pieces, drawn in the hall's style: ink
// outlines first with the fill inset on top, warm woods and gold.
//
// Contract: every kind has three looks (0 plain, 1 finer, 2 grandest), each
// drawn inside its kind's design box (origin bottom left, y up) and
// depending on nothing else. The picture names are "alumni_furniture_" +
// kind + look ("alumni_furniture_chandelier2"); AlumniArt registers them.
#pragma once
#include <string>
#include <vector>

#include "platform/render/Painter.h"

struct FurnitureKind {
  std::string name;
  float w, h;  // design box
  void (*draw)(Painter&, int look);
};

const std::vector<FurnitureKind>& AlumniFurnitureKinds();
