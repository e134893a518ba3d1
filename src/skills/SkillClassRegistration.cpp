/*
 * Enters the skill and tag classes in the engine's class registry under their full names, with
 * CardSkillBase as the common type. RegisterSkillClasses is the entry point: it first runs
 * RegisterCardSkillClasses, then goes through its own list, where RegisterSkill builds the names
 * through FullName. Each name is a string written beside its C++ type, so the compiler does not
 * check that the two agree.
 */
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
#include "skills/CS_MoveSlow.h"
#include "skills/CS_Moveable.h"
#include "skills/CS_RepeatAttack.h"
#include "skills/CS_SnowPeaShooter.h"
#include "skills/CS_ThreeAttack.h"
#include "skills/CS_Attack_Poisonous.h"
#include "skills/CS_BigShroom.h"
#include "skills/CS_BloodDrink.h"
#include "skills/CS_BruteForce.h"
#include "skills/CS_Crazy.h"
#include "skills/CS_Dead.h"
#include "skills/CS_Dirty.h"
#include "skills/CS_ElectricPumeShroom.h"
#include "skills/CS_ElectronicAttack.h"
#include "skills/CS_FisherZombie.h"
#include "skills/CS_Fragile.h"
#include "skills/CS_GhostMove.h"
#include "skills/CS_Hunger.h"
#include "skills/CS_Hunter.h"
#include "skills/CS_HyponMove.h"
#include "skills/CS_JuJi.h"
#include "skills/CS_MoveSwap.h"
#include "skills/CS_PenetrateAttack.h"
#include "skills/CS_SunAttack.h"
#include "skills/CS_WaterMelon.h"
#include "skills/CS_WinterMelon.h"
#include "skills/CS_ScaredyShroom.h"
#include "skills/CS_Scissor.h"
#include "skills/TAG_AttackRange.h"
#include "skills/TAG_Exhaust.h"
#include "skills/TAG_Inherent.h"
#include "skills/TAG_Inherit.h"
#include "skills/TAG_Loyalty.h"
#include "skills/TAG_NoLawnPlanting.h"
#include "skills/TAG_OverLap.h"
#include "skills/TAG_QuickAttack.h"
#include "skills/TAG_Retain.h"
#include "skills/TAG_SlowAttack.h"

namespace Game::Cards::Skill {
namespace {

// Takes the prefix from CardSkillSO rather than repeating it here, so CS_Move is entered as
// Game.Cards.Skill.CS_Move.
std::string FullName(const char* name) { return std::string(CardSkillSO::SkillNamespace) + name; }

// base is the short name of the parent skill and gets the same prefix as name. The parent is
// passed on as a string, since the template arguments name only T and CardSkillBase; a parent left
// out here is therefore not recorded by this call, whatever T derives from in C++.
template <class T>
void RegisterSkill(const char* name, const char* base = nullptr) {
  engine::ClassRegistry::Register<T, CardSkillBase>(FullName(name), base ? FullName(base) : "");
}

}  // namespace

void RegisterSkillClasses() {
  RegisterCardSkillClasses();
  RegisterSkill<CS_Attack>("CS_Attack");
  // Recording CS_Attack as the parent lets a card holding this skill also count as holding a
  // CS_Attack.
  RegisterSkill<CS_AttackIndiscriminate>("CS_AttackIndiscriminate", "CS_Attack");
  RegisterSkill<CS_Loop>("CS_Loop");
  RegisterSkill<CS_Move>("CS_Move");
  RegisterSkill<CS_MoveSlow>("CS_MoveSlow");
  RegisterSkill<CS_Moveable>("CS_Moveable");
  RegisterSkill<CS_ArmorBreak>("CS_ArmorBreak");
  RegisterSkill<CS_RepeatAttack>("CS_RepeatAttack");
  RegisterSkill<CS_SnowPeaShooter>("CS_SnowPeaShooter");
  RegisterSkill<CS_ThreeAttack>("CS_ThreeAttack");
  RegisterSkill<CS_Attack_Poisonous>("CS_Attack_Poisonous");
  RegisterSkill<CS_BigShroom>("CS_BigShroom");
  RegisterSkill<CS_BloodDrink>("CS_BloodDrink");
  RegisterSkill<CS_BruteForce>("CS_BruteForce");
  RegisterSkill<CS_Crazy>("CS_Crazy");
  RegisterSkill<CS_Dead>("CS_Dead");
  RegisterSkill<CS_Dirty>("CS_Dirty");
  RegisterSkill<CS_ElectricPumeShroom>("CS_ElectricPumeShroom");
  RegisterSkill<CS_ElectronicAttack>("CS_ElectronicAttack");
  RegisterSkill<CS_FisherZombie>("CS_FisherZombie");
  RegisterSkill<CS_Fragile>("CS_Fragile");
  RegisterSkill<CS_GhostMove>("CS_GhostMove");
  RegisterSkill<CS_Hunger>("CS_Hunger");
  RegisterSkill<CS_Hunter>("CS_Hunter");
  RegisterSkill<CS_HyponMove>("CS_HyponMove");
  RegisterSkill<CS_JuJi>("CS_JuJi");
  RegisterSkill<CS_MoveSwap>("CS_MoveSwap");
  RegisterSkill<CS_PenetrateAttack>("CS_PenetrateAttack");
  RegisterSkill<CS_SunAttack>("CS_SunAttack");
  RegisterSkill<CS_WaterMelon>("CS_WaterMelon");
  RegisterSkill<CS_WinterMelon>("CS_WinterMelon");
  // The other entry in this list with a parent; a test for CS_Attack matches it too.
  RegisterSkill<CS_ScaredyShroom>("CS_ScaredyShroom", "CS_Attack");
  RegisterSkill<CS_Scissor>("CS_Scissor");
  // Tags go through the same registration as skills. Several have an empty class body, so the name
  // given here is what tells them apart.
  RegisterSkill<TAG_AttackRange>("TAG_AttackRange");
  RegisterSkill<TAG_Exhaust>("TAG_Exhaust");
  RegisterSkill<TAG_Inherent>("TAG_Inherent");
  RegisterSkill<TAG_Inherit>("TAG_Inherit");
  RegisterSkill<TAG_Loyalty>("TAG_Loyalty");
  RegisterSkill<TAG_NoLawnPlanting>("TAG_NoLawnPlanting");
  RegisterSkill<TAG_OverLap>("TAG_OverLap");
  RegisterSkill<TAG_QuickAttack>("TAG_QuickAttack");
  RegisterSkill<TAG_Retain>("TAG_Retain");
  RegisterSkill<TAG_SlowAttack>("TAG_SlowAttack");
}

}  // namespace Game::Cards::Skill
