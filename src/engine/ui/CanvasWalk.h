// One walk over a canvas in drawing order, shared by drawing and by the pointer
// ray cast so the two always agree on what is on top: every enabled graphic on an
// active object, with the alpha and raycast blocking of the canvas groups above it
// and the masks that clip it.
#pragma once
#include <vector>

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

class Canvas;
class Graphic;
class RectMask2D;

struct WalkedGraphic {
  Graphic* graphic = nullptr;
  GroupState group;
  std::vector<RectMask2D*> masks;  // outermost first
  bool hidden = false;             // a Mask that does not show its own graphic
};

std::vector<WalkedGraphic> WalkCanvas(Canvas& canvas);

}  // namespace engine::ui
