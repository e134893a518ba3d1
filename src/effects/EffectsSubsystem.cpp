#include "effects/EffectsSubsystem.h"

#include "effects/UIRtGrayscaleOverlay.h"
#include "effects/sketch/BrushEffect.h"

namespace Game::UI::Effects {

void RegisterSubsystem() {
  UIRtGrayscaleOverlay::RegisterService();
  SketchBoard::RegisterBrushEffect();
}

}  // namespace Game::UI::Effects
