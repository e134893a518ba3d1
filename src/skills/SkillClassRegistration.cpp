#include "skills/SkillClassRegistration.h"

#include <string>

#include "cards/config/CardSkillSO.h"
#include "engine/ClassRegistry.h"
#include "skills/CardSkillClassRegistration.h"
#include "skills/CS_ArmorBreak.h"
#include "skills/CS_Attack.h"
#include "skills/CS_AttackIndiscriminate.h"
#include "skills/CS_Loop.h"
#include "skills/CS_Move.h"
#include "skills/CS_Moveable.h"
#include "skills/CS_RepeatAttack.h"
#include "skills/CS_SnowPeaShooter.h"
#include "skills/CS_ThreeAttack.h"
#include "skills/SkillBattleHooks.h"
#include "skills/TAG_AttackRange.h"
#include "skills/TAG_Exhaust.h"
#include "skills/TAG_Inherit.h"
#include "skills/TAG_Loyalty.h"
#include "skills/TAG_NoLawnPlanting.h"

namespace Game::Cards::Skill {
namespace {

std::string FullName(const char* name) { return std::string(CardSkillSO::SkillNamespace) + name; }

template <class T>
void RegisterSkill(const char* name, const char* base = nullptr) {
  engine::ClassRegistry::Register<T, CardSkillBase>(FullName(name), base ? FullName(base) : "");
}

}  // namespace

void RegisterSkillClasses() {
  RegisterSkillBattleHooks();
  RegisterCardSkillClasses();
  RegisterSkill<CS_Attack>("CS_Attack");
  RegisterSkill<CS_AttackIndiscriminate>("CS_AttackIndiscriminate", "CS_Attack");
  RegisterSkill<CS_Loop>("CS_Loop");
  RegisterSkill<CS_Move>("CS_Move");
  RegisterSkill<CS_Moveable>("CS_Moveable");
  RegisterSkill<CS_ArmorBreak>("CS_ArmorBreak");
  RegisterSkill<CS_RepeatAttack>("CS_RepeatAttack");
  RegisterSkill<CS_SnowPeaShooter>("CS_SnowPeaShooter");
  RegisterSkill<CS_ThreeAttack>("CS_ThreeAttack");
  RegisterSkill<TAG_AttackRange>("TAG_AttackRange");
  RegisterSkill<TAG_Exhaust>("TAG_Exhaust");
  RegisterSkill<TAG_Inherit>("TAG_Inherit");
  RegisterSkill<TAG_Loyalty>("TAG_Loyalty");
  RegisterSkill<TAG_NoLawnPlanting>("TAG_NoLawnPlanting");
}

}  // namespace Game::Cards::Skill
