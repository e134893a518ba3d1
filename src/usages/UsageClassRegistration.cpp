#include "usages/UsageClassRegistration.h"

#include <string>

#include "cards/config/CardUsageSO.h"
#include "engine/ClassRegistry.h"
#include "usages/Usage_Display.h"
#include "usages/Usage_Merge.h"
#include "usages/skill/U_Advance.h"
#include "usages/skill/U_BattlelineReconstruction.h"
#include "usages/skill/U_DisplayCardFromDiscard.h"
#include "usages/skill/U_Dissolve.h"
#include "usages/skill/U_Harvest.h"
#include "usages/skill/U_HeLieBian.h"
#include "usages/skill/U_HitBack.h"
#include "usages/skill/U_Hypno.h"
#include "usages/skill/U_JuNengHuDun.h"
#include "usages/skill/U_Lawn.h"
#include "usages/skill/U_LiWuHe.h"
#include "usages/skill/U_Lotus.h"
#include "usages/skill/U_LuoyeGuiGen.h"
#include "usages/skill/U_MagicTrick.h"
#include "usages/skill/U_MycelialGrowth.h"
#include "usages/skill/U_PotentialAccumulation.h"
#include "usages/skill/U_RecycleProtocol.h"
#include "usages/skill/U_SunShovel.h"
#include "usages/skill/U_TransferHandGlove.h"
#include "usages/skill/U_Uproot.h"
#include "usages/skill/U_YangGuangTuYa.h"
#include "usages/skill/U_YuZhiBiLei.h"

namespace Game::Cards::Usage {

namespace {

// A skill card's class under its own name, with its base's name as its parent.
template <class T>
void RegisterOn(const std::string& name, const std::string& base) {
  const std::string prefix = CardUsageSO::UsageNamespace;
  engine::ClassRegistry::Register<T, CardUsage>(prefix + name, prefix + base);
}

}  // namespace

void RegisterUsageClasses() {
  const std::string prefix = CardUsageSO::UsageNamespace;
  engine::ClassRegistry::Register<Usage_Display, CardUsage>(prefix + "Usage_Display", CardUsage::ClassFullName);
  engine::ClassRegistry::Register<Usage_Merge, CardUsage>(prefix + "Usage_Merge", CardUsage::ClassFullName);
  // Board, deck, sun and turn skill cards.
  RegisterOn<U_Advance>("U_Advance", "UBase_HandleOneCard");
  RegisterOn<U_BattlelineReconstruction>("U_BattlelineReconstruction", "UBase_HandleOneCard");
  RegisterOn<U_HitBack>("U_HitBack", "Usage_Display");
  RegisterOn<U_Hypno>("U_Hypno", "UBase_HandleOneCard");
  RegisterOn<U_Lawn>("U_Lawn", "UBase_HandleOneGrid");
  RegisterOn<U_LiWuHe>("U_LiWuHe", "UBase_HandleOneCard");
  RegisterOn<U_Lotus>("U_Lotus", "UBase_HandleOneGrid");
  RegisterOn<U_MagicTrick>("U_MagicTrick", "UBase_HandleTwoCards");
  RegisterOn<U_TransferHandGlove>("U_TransferHandGlove", "UBase_HandleOneCardAndOneGrid");
  RegisterOn<U_DisplayCardFromDiscard>("U_DisplayCardFromDiscard", "UBase_HandleOneCard");
  RegisterOn<U_Dissolve>("U_Dissolve", "UBase_HandleOneCard");
  RegisterOn<U_Harvest>("U_Harvest", "UBase_HandleOneCard");
  RegisterOn<U_HeLieBian>("U_HeLieBian", "UBase_HandleOneGrid");
  RegisterOn<U_JuNengHuDun>("U_JuNengHuDun", "UBase_HandleOneCard");
  RegisterOn<U_LuoyeGuiGen>("U_LuoyeGuiGen", "UBase_HandleOneCard");
  RegisterOn<U_MycelialGrowth>("U_MycelialGrowth", "UBase_HandleOneGrid");
  RegisterOn<U_PotentialAccumulation>("U_PotentialAccumulation", "UBase_HandleOneCard");
  RegisterOn<U_RecycleProtocol>("U_RecycleProtocol", "UBase_HandleOneCard");
  RegisterOn<U_SunShovel>("U_SunShovel", "UBase_HandleOneCard");
  RegisterOn<U_Uproot>("U_Uproot", "UBase_HandleOneCard");
  RegisterOn<U_YangGuangTuYa>("U_YangGuangTuYa", "UBase_HandleOneGrid");
  RegisterOn<U_YuZhiBiLei>("U_YuZhiBiLei", "UBase_HandleOneCard");
}

}  // namespace Game::Cards::Usage
