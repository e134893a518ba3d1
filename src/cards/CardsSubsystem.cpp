/*
 * Runs the cards' three registrations in a fixed order: classes, card templates, indicator
 * template.
 */
#include "cards/CardsSubsystem.h"

#include "cards/CardClassRegistration.h"
#include "cards/view/CardTemplates.h"
#include "cards/view/Indicator.h"

namespace Game::Cards {

void RegisterSubsystem() {
  RegisterCardClasses();
  CardTemplates::Register();
  Indicator::RegisterTemplate();
}

}  // namespace Game::Cards
