/*
 * Start-up makes one call here, and each effect's own function does the registering.
 */
#include "effects/EffectsSubsystem.h"

#include "effects/UIRtGrayscaleOverlay.h"
#include "effects/passes/TVSnow.h"
#include "effects/sketch/BrushEffect.h"

namespace Game::UI::Effects {

void RegisterSubsystem() {
  UIRtGrayscaleOverlay::RegisterService();
  Game::Effects::TVSnow_RF::RegisterShader();
  SketchBoard::RegisterBrushEffect();
}

}  // namespace Game::UI::Effects
