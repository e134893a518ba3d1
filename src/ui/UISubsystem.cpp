#include "ui/UISubsystem.h"

#include "ui/FloatTextUI.h"
#include "ui/describe/Describer.h"
#include "ui/kit/UIKit.h"

namespace Game::UI {

void RegisterSubsystem() {
  Kit::RegisterTemplates();
  Describer::RegisterTemplates();
  FloatTextUI::RegisterTemplates();
}

}  // namespace Game::UI
