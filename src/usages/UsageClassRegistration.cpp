#include "usages/UsageClassRegistration.h"

#include <string>

#include "cards/config/CardUsageSO.h"
#include "cards/drag/CardDragHooks.h"
#include "engine/ClassRegistry.h"
#include "usages/Usage_Display.h"
#include "usages/Usage_Merge.h"
#include "usages/merge/FormulaManager.h"

namespace Game::Cards::Usage {

void RegisterUsageClasses() {
  const std::string prefix = CardUsageSO::UsageNamespace;
  engine::ClassRegistry::Register<Usage_Display, CardUsage>(prefix + "Usage_Display", CardUsage::ClassFullName);
  engine::ClassRegistry::Register<Usage_Merge, CardUsage>(prefix + "Usage_Merge", CardUsage::ClassFullName);

  // The board drag of the cards asks for merges through this.
  CardDragHooks::IsMergeable = [](Card* onCell, Card* dropped) {
    FormulaManager* formulas = FormulaManager::Player();
    return formulas && formulas->IsMergeable(onCell, dropped);
  };
}

}  // namespace Game::Cards::Usage
