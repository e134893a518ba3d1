/*
 * Spends layers to cancel hits on its card. The hurt listener and the shield effect both start
 * when a driver is bound and end when it is unbound; the effect also goes with the last layer.
 */
#include "cards/buffs/Buff_Buffer.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/ShieldEffect.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Game::Cards::Buff {

engine::Routine Buff_Buffer::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) {
  co_await engine::NextFrame{};
}

void Buff_Buffer::OnDriverBind(CardDriver* driver) {
  engine::Log::Info("driverBind" + (driver ? driver->gameObject()->name() : std::string()));
  if (card) card->OnHurt().AddListener(Quillmoor::Bind<&Buff_Buffer::OnCardHurt>(this), HurtListenerPriority);
  effect = ShieldEffect::Create(EffectPath, driver);
}

void Buff_Buffer::OnDriverDisBind(CardDriver*) {
  engine::Log::Info("DriverDistroy{driver}");
  if (card) card->OnHurt().RemoveListener(Quillmoor::Bind<&Buff_Buffer::OnCardHurt>(this));
  ShieldEffect::Destroy(effect);
}

engine::Routine Buff_Buffer::OnCardHurt(std::shared_ptr<AttackData> data, CardDriver*) {
  // With 2 layers, hits of 5, 0 and 9 all end at 0 and use up both layers, since the 0 hit returns
  // here.
  if (!data || data->Damage == 0 || Layer() <= 0) return {};
  data->Damage = 0;
  SetLayer(Layer() - 1);
  if (Layer() <= 0) {
    ShieldEffect::Destroy(effect);
    // Removal can end this object, so no member is used after it.
    if (manager) manager->RemoveSkill<Buff_Buffer>();
  }
  return {};
}

}  // namespace Game::Cards::Buff
