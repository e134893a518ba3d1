#include "skills/SkillClassRegistration.h"

#include <string>

#include "cards/config/CardSkillSO.h"
#include "engine/ClassRegistry.h"
#include "skills/CS_Attack.h"
#include "skills/CS_AttackIndiscriminate.h"
#include "skills/CS_Loop.h"
#include "skills/CS_Moveable.h"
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
  RegisterSkill<CS_Attack>("CS_Attack");
  RegisterSkill<CS_AttackIndiscriminate>("CS_AttackIndiscriminate", "CS_Attack");
  RegisterSkill<CS_Loop>("CS_Loop");
  RegisterSkill<CS_Moveable>("CS_Moveable");
  RegisterSkill<TAG_AttackRange>("TAG_AttackRange");
  RegisterSkill<TAG_Exhaust>("TAG_Exhaust");
  RegisterSkill<TAG_Inherit>("TAG_Inherit");
  RegisterSkill<TAG_Loyalty>("TAG_Loyalty");
  RegisterSkill<TAG_NoLawnPlanting>("TAG_NoLawnPlanting");
}

}  // namespace Game::Cards::Skill
