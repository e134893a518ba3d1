#include "usages/UsageClassRegistration.h"

#include <string>

#include "cards/config/CardUsageSO.h"
#include "engine/ClassRegistry.h"
#include "usages/Usage_Display.h"
#include "usages/Usage_Merge.h"
#include "usages/skill/U_BaoTuan.h"
#include "usages/skill/U_Biohazard.h"
#include "usages/skill/U_BloodDrink.h"
#include "usages/skill/U_BloodFactor.h"
#include "usages/skill/U_BloodForBlood.h"
#include "usages/skill/U_Buffer.h"
#include "usages/skill/U_Burn.h"
#include "usages/skill/U_Capacity.h"
#include "usages/skill/U_Catalyst.h"
#include "usages/skill/U_EclipseShower.h"
#include "usages/skill/U_FirstAid.h"
#include "usages/skill/U_FleshImpact.h"
#include "usages/skill/U_FreezeEvolution.h"
#include "usages/skill/U_Fusion.h"
#include "usages/skill/U_GongFangJianBei.h"
#include "usages/skill/U_GuangHeGaiZao.h"
#include "usages/skill/U_HuanWu.h"
#include "usages/skill/U_IceClaw.h"
#include "usages/skill/U_JiaoShui.h"
#include "usages/skill/U_Jifa.h"
#include "usages/skill/U_JinShiYan.h"
#include "usages/skill/U_Judge.h"
#include "usages/skill/U_MasterBall.h"
#include "usages/skill/U_MetalPoison.h"
#include "usages/skill/U_Mirror.h"
#include "usages/skill/U_Overload.h"
#include "usages/skill/U_PianCha.h"
#include "usages/skill/U_PoisonArmor.h"
#include "usages/skill/U_PoisonCoat.h"
#include "usages/skill/U_Pumpkin.h"
#include "usages/skill/U_Rake.h"
#include "usages/skill/U_RouRuoZhanJi.h"
#include "usages/skill/U_ShellRecast.h"
#include "usages/skill/U_ShengGen.h"
#include "usages/skill/U_SniperRifle.h"
#include "usages/skill/U_SonicBoom.h"
#include "usages/skill/U_SunArmor.h"
#include "usages/skill/U_SunSlash.h"
#include "usages/skill/U_Thunder.h"
#include "usages/skill/U_ThunderForce.h"
#include "usages/skill/U_ThunderStorm.h"
#include "usages/skill/U_VenomTransfer.h"
#include "usages/skill/U_WeiLiChaiFen.h"
#include "usages/skill/U_Wither.h"
#include "usages/skill/U_YaoWuZhuShe.h"
#include "usages/skill/U_YingZhiHua.h"
#include "usages/skill/U_ZheZhi.h"

namespace Game::Cards::Usage {

void RegisterUsageClasses() {
  const std::string prefix = CardUsageSO::UsageNamespace;
  engine::ClassRegistry::Register<Usage_Display, CardUsage>(prefix + "Usage_Display", CardUsage::ClassFullName);
  engine::ClassRegistry::Register<Usage_Merge, CardUsage>(prefix + "Usage_Merge", CardUsage::ClassFullName);

  // Skill cards on one card or two: stats and armour, buffs and skills, damage, poison, electricity and frost.
  const std::string oneCard = prefix + "UBase_HandleOneCard";
  const std::string twoCards = prefix + "UBase_HandleTwoCards";
  engine::ClassRegistry::Register<U_BaoTuan, CardUsage>(prefix + "U_BaoTuan", oneCard);
  engine::ClassRegistry::Register<U_Capacity, CardUsage>(prefix + "U_Capacity", oneCard);
  engine::ClassRegistry::Register<U_EclipseShower, CardUsage>(prefix + "U_EclipseShower", oneCard);
  engine::ClassRegistry::Register<U_FirstAid, CardUsage>(prefix + "U_FirstAid", oneCard);
  engine::ClassRegistry::Register<U_GongFangJianBei, CardUsage>(prefix + "U_GongFangJianBei", oneCard);
  engine::ClassRegistry::Register<U_JiaoShui, CardUsage>(prefix + "U_JiaoShui", oneCard);
  engine::ClassRegistry::Register<U_Jifa, CardUsage>(prefix + "U_Jifa", oneCard);
  engine::ClassRegistry::Register<U_JinShiYan, CardUsage>(prefix + "U_JinShiYan", oneCard);
  engine::ClassRegistry::Register<U_Mirror, CardUsage>(prefix + "U_Mirror", oneCard);
  engine::ClassRegistry::Register<U_Overload, CardUsage>(prefix + "U_Overload", oneCard);
  engine::ClassRegistry::Register<U_PoisonArmor, CardUsage>(prefix + "U_PoisonArmor", oneCard);
  engine::ClassRegistry::Register<U_ShellRecast, CardUsage>(prefix + "U_ShellRecast", oneCard);
  engine::ClassRegistry::Register<U_SniperRifle, CardUsage>(prefix + "U_SniperRifle", oneCard);
  engine::ClassRegistry::Register<U_SunArmor, CardUsage>(prefix + "U_SunArmor", oneCard);
  engine::ClassRegistry::Register<U_WeiLiChaiFen, CardUsage>(prefix + "U_WeiLiChaiFen", oneCard);
  engine::ClassRegistry::Register<U_BloodDrink, CardUsage>(prefix + "U_BloodDrink", oneCard);
  engine::ClassRegistry::Register<U_BloodFactor, CardUsage>(prefix + "U_BloodFactor", oneCard);
  engine::ClassRegistry::Register<U_Buffer, CardUsage>(prefix + "U_Buffer", oneCard);
  engine::ClassRegistry::Register<U_Burn, CardUsage>(prefix + "U_Burn", oneCard);
  engine::ClassRegistry::Register<U_GuangHeGaiZao, CardUsage>(prefix + "U_GuangHeGaiZao", oneCard);
  engine::ClassRegistry::Register<U_HuanWu, CardUsage>(prefix + "U_HuanWu", oneCard);
  engine::ClassRegistry::Register<U_PianCha, CardUsage>(prefix + "U_PianCha", oneCard);
  engine::ClassRegistry::Register<U_PoisonCoat, CardUsage>(prefix + "U_PoisonCoat", oneCard);
  engine::ClassRegistry::Register<U_Pumpkin, CardUsage>(prefix + "U_Pumpkin", oneCard);
  engine::ClassRegistry::Register<U_ShengGen, CardUsage>(prefix + "U_ShengGen", oneCard);
  engine::ClassRegistry::Register<U_YingZhiHua, CardUsage>(prefix + "U_YingZhiHua", oneCard);
  engine::ClassRegistry::Register<U_Fusion, CardUsage>(prefix + "U_Fusion", twoCards);
  engine::ClassRegistry::Register<U_BloodForBlood, CardUsage>(prefix + "U_BloodForBlood", oneCard);
  engine::ClassRegistry::Register<U_FleshImpact, CardUsage>(prefix + "U_FleshImpact", oneCard);
  engine::ClassRegistry::Register<U_Judge, CardUsage>(prefix + "U_Judge", oneCard);
  engine::ClassRegistry::Register<U_MasterBall, CardUsage>(prefix + "U_MasterBall", oneCard);
  engine::ClassRegistry::Register<U_Rake, CardUsage>(prefix + "U_Rake", oneCard);
  engine::ClassRegistry::Register<U_RouRuoZhanJi, CardUsage>(prefix + "U_RouRuoZhanJi", oneCard);
  engine::ClassRegistry::Register<U_SonicBoom, CardUsage>(prefix + "U_SonicBoom", oneCard);
  engine::ClassRegistry::Register<U_SunSlash, CardUsage>(prefix + "U_SunSlash", oneCard);
  engine::ClassRegistry::Register<U_Wither, CardUsage>(prefix + "U_Wither", oneCard);
  engine::ClassRegistry::Register<U_YaoWuZhuShe, CardUsage>(prefix + "U_YaoWuZhuShe", oneCard);
  engine::ClassRegistry::Register<U_ZheZhi, CardUsage>(prefix + "U_ZheZhi", oneCard);
  engine::ClassRegistry::Register<U_Biohazard, CardUsage>(prefix + "U_Biohazard", oneCard);
  engine::ClassRegistry::Register<U_Catalyst, CardUsage>(prefix + "U_Catalyst", oneCard);
  engine::ClassRegistry::Register<U_MetalPoison, CardUsage>(prefix + "U_MetalPoison", oneCard);
  engine::ClassRegistry::Register<U_VenomTransfer, CardUsage>(prefix + "U_VenomTransfer", twoCards);
  engine::ClassRegistry::Register<U_Thunder, CardUsage>(prefix + "U_Thunder", oneCard);
  engine::ClassRegistry::Register<U_ThunderForce, CardUsage>(prefix + "U_ThunderForce", oneCard);
  engine::ClassRegistry::Register<U_ThunderStorm, CardUsage>(prefix + "U_ThunderStorm", oneCard);
  engine::ClassRegistry::Register<U_IceClaw, CardUsage>(prefix + "U_IceClaw", oneCard);
  engine::ClassRegistry::Register<U_FreezeEvolution, CardUsage>(prefix + "U_FreezeEvolution", oneCard);
}

}  // namespace Game::Cards::Usage
