#include "usages/UsageClassRegistration.h"

#include <string>

#include "cards/config/CardUsageSO.h"
#include "engine/ClassRegistry.h"
#include "usages/Usage_Display.h"
#include "usages/Usage_Merge.h"

namespace Game::Cards::Usage {

void RegisterUsageClasses() {
  const std::string prefix = CardUsageSO::UsageNamespace;
  engine::ClassRegistry::Register<Usage_Display, CardUsage>(prefix + "Usage_Display", CardUsage::ClassFullName);
  engine::ClassRegistry::Register<Usage_Merge, CardUsage>(prefix + "Usage_Merge", CardUsage::ClassFullName);
}

}  // namespace Game::Cards::Usage
