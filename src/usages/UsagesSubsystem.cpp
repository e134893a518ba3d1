#include "usages/UsagesSubsystem.h"

#include "usages/UsageClassRegistration.h"

namespace Game::Cards::Usage {

void RegisterSubsystem() { RegisterUsageClasses(); }

}  // namespace Game::Cards::Usage
