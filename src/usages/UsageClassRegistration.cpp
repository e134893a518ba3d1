/*
 * Fills the engine's class registry with the usage classes, so that a class can be named by a
 * string. RegisterUsageClasses first enters Usage_Display and Usage_Merge directly under the root
 * usage class. The skill cards then go through RegisterOn, which puts the namespace prefix before
 * both the class's own name and its parent's. Type, name and parent are given separately on each
 * line, and the compiler checks neither string against the type, so a misspelt name still builds.
 */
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

namespace {

// A skill card's class under its own name, with its base's name as its parent.
template <class T>
void RegisterOn(const std::string& name, const std::string& base) {
  // Callers pass short names for both arguments; a name that already carried the prefix would get
  // it twice.
  const std::string prefix = CardUsageSO::UsageNamespace;
  // CardUsage is the C++ base given for every class, however long its chain, so the step in
  // between is carried by the second string alone. With the prefix "Game.Cards.Usage.", the call
  // for U_HitBack passes "Game.Cards.Usage.U_HitBack" and "Game.Cards.Usage.Usage_Display".
  engine::ClassRegistry::Register<T, CardUsage>(prefix + name, prefix + base);
}

}  // namespace

void RegisterUsageClasses() {
  // Held as a std::string so that + can join it to the literals in the next two calls.
  const std::string prefix = CardUsageSO::UsageNamespace;
  // ClassFullName goes in as it stands, without the prefix. RegisterOn would put the prefix before
  // it, so the classes directly under the root call the registry themselves.
  engine::ClassRegistry::Register<Usage_Display, CardUsage>(prefix + "Usage_Display", CardUsage::ClassFullName);
  // Usage_Merge is entered beside Usage_Display, not beneath it, although both can merge a played
  // card into one on the board.
  engine::ClassRegistry::Register<Usage_Merge, CardUsage>(prefix + "Usage_Merge", CardUsage::ClassFullName);
  // Board, deck, sun and turn skill cards.
  RegisterOn<U_Advance>("U_Advance", "UBase_HandleOneCard");
  // The parent string is kept in step with the class's declaration by hand: giving a class another
  // C++ base does not change the name written here, and the code still compiles.
  RegisterOn<U_BattlelineReconstruction>("U_BattlelineReconstruction", "UBase_HandleOneCard");
  // The parent here is not a targeting base but a usage registered above. The string has to match
  // the name given there letter for letter, so renaming one means renaming both.
  RegisterOn<U_HitBack>("U_HitBack", "Usage_Display");
  RegisterOn<U_Hypno>("U_Hypno", "UBase_HandleOneCard");
  // Parents change from line to line in this group, so a line copied from its neighbour needs its
  // parent string looked at as well as its two class names.
  RegisterOn<U_Lawn>("U_Lawn", "UBase_HandleOneGrid");
  RegisterOn<U_LiWuHe>("U_LiWuHe", "UBase_HandleOneCard");
  RegisterOn<U_Lotus>("U_Lotus", "UBase_HandleOneGrid");
  // One of three classes on the two-card base; the others, U_Fusion and U_VenomTransfer, stand in
  // the second group.
  RegisterOn<U_MagicTrick>("U_MagicTrick", "UBase_HandleTwoCards");
  // The only class registered on the base that takes both a card and a cell.
  RegisterOn<U_TransferHandGlove>("U_TransferHandGlove", "UBase_HandleOneCardAndOneGrid");
  RegisterOn<U_DisplayCardFromDiscard>("U_DisplayCardFromDiscard", "UBase_HandleOneCard");
  RegisterOn<U_Dissolve>("U_Dissolve", "UBase_HandleOneCard");
  RegisterOn<U_Harvest>("U_Harvest", "UBase_HandleOneCard");
  // Shares its parent with U_Lawn and U_Lotus above, and with U_MycelialGrowth and U_YangGuangTuYa
  // below; no class in the second group uses it.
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

  // Skill cards on one card or two: stats and armour, buffs and skills, damage, poison, electricity and frost.
  RegisterOn<U_BaoTuan>("U_BaoTuan", "UBase_HandleOneCard");
  // In this second group the parent is the one-card base for every class but two.
  RegisterOn<U_Capacity>("U_Capacity", "UBase_HandleOneCard");
  RegisterOn<U_EclipseShower>("U_EclipseShower", "UBase_HandleOneCard");
  RegisterOn<U_FirstAid>("U_FirstAid", "UBase_HandleOneCard");
  RegisterOn<U_GongFangJianBei>("U_GongFangJianBei", "UBase_HandleOneCard");
  RegisterOn<U_JiaoShui>("U_JiaoShui", "UBase_HandleOneCard");
  RegisterOn<U_Jifa>("U_Jifa", "UBase_HandleOneCard");
  RegisterOn<U_JinShiYan>("U_JinShiYan", "UBase_HandleOneCard");
  RegisterOn<U_Mirror>("U_Mirror", "UBase_HandleOneCard");
  RegisterOn<U_Overload>("U_Overload", "UBase_HandleOneCard");
  RegisterOn<U_PoisonArmor>("U_PoisonArmor", "UBase_HandleOneCard");
  RegisterOn<U_ShellRecast>("U_ShellRecast", "UBase_HandleOneCard");
  RegisterOn<U_SniperRifle>("U_SniperRifle", "UBase_HandleOneCard");
  RegisterOn<U_SunArmor>("U_SunArmor", "UBase_HandleOneCard");
  RegisterOn<U_WeiLiChaiFen>("U_WeiLiChaiFen", "UBase_HandleOneCard");
  RegisterOn<U_BloodDrink>("U_BloodDrink", "UBase_HandleOneCard");
  RegisterOn<U_BloodFactor>("U_BloodFactor", "UBase_HandleOneCard");
  RegisterOn<U_Buffer>("U_Buffer", "UBase_HandleOneCard");
  RegisterOn<U_Burn>("U_Burn", "UBase_HandleOneCard");
  RegisterOn<U_GuangHeGaiZao>("U_GuangHeGaiZao", "UBase_HandleOneCard");
  RegisterOn<U_HuanWu>("U_HuanWu", "UBase_HandleOneCard");
  RegisterOn<U_PianCha>("U_PianCha", "UBase_HandleOneCard");
  RegisterOn<U_PoisonCoat>("U_PoisonCoat", "UBase_HandleOneCard");
  RegisterOn<U_Pumpkin>("U_Pumpkin", "UBase_HandleOneCard");
  RegisterOn<U_ShengGen>("U_ShengGen", "UBase_HandleOneCard");
  RegisterOn<U_YingZhiHua>("U_YingZhiHua", "UBase_HandleOneCard");
  // The first of those two exceptions: its parent is the two-card base.
  RegisterOn<U_Fusion>("U_Fusion", "UBase_HandleTwoCards");
  RegisterOn<U_BloodForBlood>("U_BloodForBlood", "UBase_HandleOneCard");
  RegisterOn<U_FleshImpact>("U_FleshImpact", "UBase_HandleOneCard");
  RegisterOn<U_Judge>("U_Judge", "UBase_HandleOneCard");
  RegisterOn<U_MasterBall>("U_MasterBall", "UBase_HandleOneCard");
  RegisterOn<U_Rake>("U_Rake", "UBase_HandleOneCard");
  RegisterOn<U_RouRuoZhanJi>("U_RouRuoZhanJi", "UBase_HandleOneCard");
  RegisterOn<U_SonicBoom>("U_SonicBoom", "UBase_HandleOneCard");
  RegisterOn<U_SunSlash>("U_SunSlash", "UBase_HandleOneCard");
  RegisterOn<U_Wither>("U_Wither", "UBase_HandleOneCard");
  RegisterOn<U_YaoWuZhuShe>("U_YaoWuZhuShe", "UBase_HandleOneCard");
  RegisterOn<U_ZheZhi>("U_ZheZhi", "UBase_HandleOneCard");
  RegisterOn<U_Biohazard>("U_Biohazard", "UBase_HandleOneCard");
  RegisterOn<U_Catalyst>("U_Catalyst", "UBase_HandleOneCard");
  RegisterOn<U_MetalPoison>("U_MetalPoison", "UBase_HandleOneCard");
  // The second exception, standing among one-card neighbours.
  RegisterOn<U_VenomTransfer>("U_VenomTransfer", "UBase_HandleTwoCards");
  RegisterOn<U_Thunder>("U_Thunder", "UBase_HandleOneCard");
  RegisterOn<U_ThunderForce>("U_ThunderForce", "UBase_HandleOneCard");
  RegisterOn<U_ThunderStorm>("U_ThunderStorm", "UBase_HandleOneCard");
  RegisterOn<U_IceClaw>("U_IceClaw", "UBase_HandleOneCard");
  // A further skill card needs its header included at the top and a line of its own here; the
  // include alone registers nothing.
  RegisterOn<U_FreezeEvolution>("U_FreezeEvolution", "UBase_HandleOneCard");
}

}  // namespace Game::Cards::Usage
