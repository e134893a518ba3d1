// Sizes an element to what its content would like (its layout group or its text),
// on either axis: a scrolling list grows with its items, a tooltip with its text.
#pragma once
#include "engine/Behaviour.h"

namespace engine::ui {

class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout();
};

}  // namespace engine::ui
