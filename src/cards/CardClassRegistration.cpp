/*
 * Fills the engine's class registry with the buff classes, so that a class name held as text can
 * be turned into an object. RegisterCardClasses makes one RegisterBuff call per class, and that
 * template adds the common namespace prefix and files the class under the base
 * Skill::CardSkillBase.
 */
#include "cards/CardClassRegistration.h"

#include <string>

#include "cards/buffs/Buff_AntiPoisonous.h"
#include "cards/buffs/Buff_Buffer.h"
#include "cards/buffs/Buff_Buffer_Temp.h"
#include "cards/buffs/Buff_Electronic.h"
#include "cards/buffs/Buff_Freeze.h"
#include "cards/buffs/Buff_HardSkin.h"
#include "cards/buffs/Buff_Ice.h"
#include "cards/buffs/Buff_Mirror.h"
#include "cards/buffs/Buff_Overload.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "cards/buffs/Buff_PotentialAccumulationTemp.h"
#include "cards/buffs/Buff_Power.h"
#include "cards/buffs/Buff_SunBean.h"
#include "cards/buffs/Buff_TempPower.h"
#include "cards/buffs/Buff_Thron.h"
#include "cards/config/CardSkillSO.h"
#include "engine/ClassRegistry.h"

namespace Game::Cards {
namespace {

template <class T>
void RegisterBuff(const char* name) {
  // "Buff_Ice" is filed as "Game.Cards.Buff.Buff_Ice"; a lookup needs that full name.
  engine::ClassRegistry::Register<T, Skill::CardSkillBase>(std::string(CardSkillSO::BuffNamespace) + name);
}

}  // namespace

void RegisterCardClasses() {
  using namespace Buff;
  // The compiler does not compare the text with the class beside it. Renaming a class leaves its
  // key as it was, while changing the text breaks whatever still asks for the old name. A new buff
  // needs its include above and a line here.
  RegisterBuff<Buff_Power>("Buff_Power");
  RegisterBuff<Buff_TempPower>("Buff_TempPower");
  RegisterBuff<Buff_Poisonous>("Buff_Poisonous");
  RegisterBuff<Buff_Electronic>("Buff_Electronic");
  RegisterBuff<Buff_Buffer>("Buff_Buffer");
  RegisterBuff<Buff_Buffer_Temp>("Buff_Buffer_Temp");
  RegisterBuff<Buff_Ice>("Buff_Ice");
  RegisterBuff<Buff_Freeze>("Buff_Freeze");
  RegisterBuff<Buff_Thron>("Buff_Thron");
  RegisterBuff<Buff_HardSkin>("Buff_HardSkin");
  RegisterBuff<Buff_AntiPoisonous>("Buff_AntiPoisonous");
  RegisterBuff<Buff_PotentialAccumulationTemp>("Buff_PotentialAccumulationTemp");
  RegisterBuff<Buff_SunBean>("Buff_SunBean");
  RegisterBuff<Buff_Mirror>("Buff_Mirror");
  RegisterBuff<Buff_Overload>("Buff_Overload");
}

}  // namespace Game::Cards
