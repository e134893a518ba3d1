#include "usages/UsageClassRegistration.h"

#include <string>

#include "cards/config/CardUsageSO.h"
#include "engine/ClassRegistry.h"
#include "usages/Usage_Display.h"

namespace Game::Cards::Usage {

void RegisterUsageClasses() {
  engine::ClassRegistry::Register<Usage_Display, CardUsage>(std::string(CardUsageSO::UsageNamespace) + "Usage_Display",
                                                           CardUsage::ClassFullName);
}

}  // namespace Game::Cards::Usage
