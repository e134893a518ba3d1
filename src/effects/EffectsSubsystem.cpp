#include "effects/EffectsSubsystem.h"

#include "effects/UIRtGrayscaleOverlay.h"

namespace Game::UI::Effects {

void RegisterSubsystem() { UIRtGrayscaleOverlay::RegisterService(); }

}  // namespace Game::UI::Effects
