/*
 * Registers the usage classes first and then SunSlashEffect separately, behind one call.
 */
#include "usages/UsagesSubsystem.h"

#include "usages/UsageClassRegistration.h"
#include "usages/skill/SunSlashEffect.h"

namespace Game::Cards::Usage {

void RegisterSubsystem() {
  RegisterUsageClasses();
  SunSlashEffect::Register();
}

}  // namespace Game::Cards::Usage
