/*
 * Enters card skill classes into the engine's class registry, each under a text key, so that a
 * class can be found by name. One template builds the key and registers the type, and one public
 * function calls it once for each class. The template needs the full class definition, hence the
 * long include list: a new skill needs both its header there and a line in the function.
 */
#include "skills/CardSkillClassRegistration.h"

#include <string>

#include "cards/config/CardSkillSO.h"
#include "engine/ClassRegistry.h"
#include "skills/CS_BankShroom.h"
#include "skills/CS_Bless.h"
#include "skills/CS_Boss1.h"
#include "skills/CS_BurnBlood.h"
#include "skills/CS_Charge.h"
#include "skills/CS_CherryBomb.h"
#include "skills/CS_ClownZombie.h"
#include "skills/CS_Colnoy.h"
#include "skills/CS_DeadDraw.h"
#include "skills/CS_DefenseRadish.h"
#include "skills/CS_DevilMode.h"
#include "skills/CS_ElectricRadish.h"
#include "skills/CS_ElectrostaticInduction.h"
#include "skills/CS_EscapeRoot.h"
#include "skills/CS_EvilShooter.h"
#include "skills/CS_ExtraPoisonTrigger.h"
#include "skills/CS_GenerateSun.h"
#include "skills/CS_GoldBloom.h"
#include "skills/CS_Grow.h"
#include "skills/CS_Haunt.h"
#include "skills/CS_Heal.h"
#include "skills/CS_HoloEndurian.h"
#include "skills/CS_HoloProtect.h"
#include "skills/CS_IceShroom.h"
#include "skills/CS_LightningReed.h"
#include "skills/CS_Medic.h"
#include "skills/CS_MiniShroom.h"
#include "skills/CS_Nail.h"
#include "skills/CS_PoisonAccumulate.h"
#include "skills/CS_PoisonousNail.h"
#include "skills/CS_PoisonousPotato.h"
#include "skills/CS_PotatoMine.h"
#include "skills/CS_RedWarmShroom.h"
#include "skills/CS_RenZhiPianCha.h"
#include "skills/CS_Revenage.h"
#include "skills/CS_RevengeNuts.h"
#include "skills/CS_SeaweedZombie.h"
#include "skills/CS_SelfReproduction.h"
#include "skills/CS_Slime.h"
#include "skills/CS_SmallShoorm.h"
#include "skills/CS_Sprout.h"
#include "skills/CS_Study.h"
#include "skills/CS_SunBean.h"
#include "skills/CS_SunDefence.h"
#include "skills/CS_SunNuts.h"
#include "skills/CS_SunShroom.h"
#include "skills/CS_TorchWood.h"
#include "skills/CS_UndeadShroom.h"
#include "skills/CS_UpgradeAttack.h"
#include "skills/CS_UpgradeAttackMultiplier.h"
#include "skills/CS_UpgradeHealth.h"
#include "skills/CS_UpgradeRange.h"
#include "skills/CS_VenomShroom.h"
#include "skills/CS_WeedkillerZombie.h"
#include "skills/CS_WuRan.h"
#include "skills/CS_XuanFeng.h"

namespace Game::Cards::Skill {
namespace {

// The type and its name are given separately and nothing here compares them. A typo in the name
// still compiles, but puts the class under a key that a lookup by the right name misses.
template <class T>
void RegisterSkill(const char* name) {
  // The two parts are joined with nothing between them, so any separator has to be part of
  // SkillNamespace: a prefix "X." and the name "CS_Heal" give "X.CS_Heal".
  engine::ClassRegistry::Register<T, CardSkillBase>(std::string(CardSkillSO::SkillNamespace) + name, "");
}

}  // namespace

// The keys entered here exist only once this has run, so it has to come before the first lookup
// that relies on one. No call uses the result of another.
void RegisterCardSkillClasses() {
  // The first three upgrades lay passes on the record's calculators, while CS_UpgradeHealth
  // changes the stored health numbers themselves.
  RegisterSkill<CS_UpgradeAttack>("CS_UpgradeAttack");
  RegisterSkill<CS_UpgradeAttackMultiplier>("CS_UpgradeAttackMultiplier");
  RegisterSkill<CS_UpgradeRange>("CS_UpgradeRange");
  RegisterSkill<CS_UpgradeHealth>("CS_UpgradeHealth");
  RegisterSkill<CS_GenerateSun>("CS_GenerateSun");
  RegisterSkill<CS_SunShroom>("CS_SunShroom");
  RegisterSkill<CS_GoldBloom>("CS_GoldBloom");
  RegisterSkill<CS_RedWarmShroom>("CS_RedWarmShroom");
  // Works through the card's hurt event and declares no Execute of its own, unlike CS_SunShroom,
  // which pays in its action.
  RegisterSkill<CS_SunNuts>("CS_SunNuts");
  RegisterSkill<CS_SunDefence>("CS_SunDefence");
  RegisterSkill<CS_BankShroom>("CS_BankShroom");
  RegisterSkill<CS_SunBean>("CS_SunBean");
  RegisterSkill<CS_PoisonAccumulate>("CS_PoisonAccumulate");
  RegisterSkill<CS_PoisonousNail>("CS_PoisonousNail");
  RegisterSkill<CS_PoisonousPotato>("CS_PoisonousPotato");
  RegisterSkill<CS_ExtraPoisonTrigger>("CS_ExtraPoisonTrigger");
  // Tied to the binding of a driver, not to the grant of the skill as CS_SunNuts and CS_WuRan are.
  RegisterSkill<CS_VenomShroom>("CS_VenomShroom");
  RegisterSkill<CS_LightningReed>("CS_LightningReed");
  RegisterSkill<CS_ElectricRadish>("CS_ElectricRadish");
  RegisterSkill<CS_ElectrostaticInduction>("CS_ElectrostaticInduction");
  // The key follows the spelling of the class, so a rename has to change both, along with anything
  // that stores the old name.
  RegisterSkill<CS_Colnoy>("CS_Colnoy");
  RegisterSkill<CS_DevilMode>("CS_DevilMode");
  RegisterSkill<CS_Heal>("CS_Heal");
  RegisterSkill<CS_SelfReproduction>("CS_SelfReproduction");
  RegisterSkill<CS_Sprout>("CS_Sprout");
  RegisterSkill<CS_Study>("CS_Study");
  RegisterSkill<CS_TorchWood>("CS_TorchWood");
  RegisterSkill<CS_Bless>("CS_Bless");
  RegisterSkill<CS_BurnBlood>("CS_BurnBlood");
  RegisterSkill<CS_Charge>("CS_Charge");
  RegisterSkill<CS_Grow>("CS_Grow");
  RegisterSkill<CS_IceShroom>("CS_IceShroom");
  RegisterSkill<CS_XuanFeng>("CS_XuanFeng");
  RegisterSkill<CS_RenZhiPianCha>("CS_RenZhiPianCha");
  RegisterSkill<CS_SmallShoorm>("CS_SmallShoorm");
  RegisterSkill<CS_DefenseRadish>("CS_DefenseRadish");
  RegisterSkill<CS_EvilShooter>("CS_EvilShooter");
  RegisterSkill<CS_Nail>("CS_Nail");
  RegisterSkill<CS_HoloEndurian>("CS_HoloEndurian");
  RegisterSkill<CS_HoloProtect>("CS_HoloProtect");
  RegisterSkill<CS_DeadDraw>("CS_DeadDraw");
  RegisterSkill<CS_MiniShroom>("CS_MiniShroom");
  RegisterSkill<CS_PotatoMine>("CS_PotatoMine");
  RegisterSkill<CS_WuRan>("CS_WuRan");
  RegisterSkill<CS_ClownZombie>("CS_ClownZombie");
  RegisterSkill<CS_Revenage>("CS_Revenage");
  RegisterSkill<CS_RevengeNuts>("CS_RevengeNuts");
  // Derives from AllyDeathReaction, yet is entered under CardSkillBase like the others, because
  // the template fixes the base.
  RegisterSkill<CS_UndeadShroom>("CS_UndeadShroom");
  RegisterSkill<CS_EscapeRoot>("CS_EscapeRoot");
  RegisterSkill<CS_Haunt>("CS_Haunt");
  RegisterSkill<CS_CherryBomb>("CS_CherryBomb");
  RegisterSkill<CS_Medic>("CS_Medic");
  RegisterSkill<CS_SeaweedZombie>("CS_SeaweedZombie");
  RegisterSkill<CS_Slime>("CS_Slime");
  RegisterSkill<CS_WeedkillerZombie>("CS_WeedkillerZombie");
  RegisterSkill<CS_Boss1>("CS_Boss1");
}

}  // namespace Game::Cards::Skill
