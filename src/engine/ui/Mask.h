// Clips the drawing and the pointer hits of everything below an element to that
// element's rectangle: a scroll view's viewport, a card list's window. RectMask2D
// clips only; Mask also decides whether its own graphic shows.
#pragma once
#include "engine/Behaviour.h"

namespace engine::ui {

class RectMask2D : public Behaviour {};

class Mask : public RectMask2D {
 public:
  bool showMaskGraphic = true;
};

}  // namespace engine::ui
