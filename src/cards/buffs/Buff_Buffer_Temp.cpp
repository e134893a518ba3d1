/*
 * Cancels hits by spending layers, and leaves when the layers run out or the battle-end event
 * comes, whichever is first. The battle-end listener lives from add to remove, while the hurt
 * listener and the effect live from driver bind to unbind. A buff whose card has no driver
 * therefore still expires on time.
 */
#include "cards/buffs/Buff_Buffer_Temp.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/ShieldEffect.h"
#include "framework/event/EventMgrCoroutine.h"

namespace Game::Cards::Buff {

using Quillmoor::Event::EventMgrCoroutine;

engine::Routine Buff_Buffer_Temp::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) {
  co_await engine::NextFrame{};
}

void Buff_Buffer_Temp::OnAdd() {
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(
      Quillmoor::Bind<&Buff_Buffer_Temp::RemoveSelf>(this), 0);
}

void Buff_Buffer_Temp::OnRemove() {
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>(
      Quillmoor::Bind<&Buff_Buffer_Temp::RemoveSelf>(this));
}

void Buff_Buffer_Temp::OnDriverBind(CardDriver* driver) {
  if (card) card->OnHurt().AddListener(Quillmoor::Bind<&Buff_Buffer_Temp::OnCardHurt>(this), HurtListenerPriority);
  effect = ShieldEffect::Create(EffectPath, driver);
}

void Buff_Buffer_Temp::OnDriverDisBind(CardDriver*) {
  if (card) card->OnHurt().RemoveListener(Quillmoor::Bind<&Buff_Buffer_Temp::OnCardHurt>(this));
  ShieldEffect::Destroy(effect);
}

engine::Routine Buff_Buffer_Temp::OnCardHurt(std::shared_ptr<AttackData> data, CardDriver*) {
  if (!data || data->Damage == 0 || Layer() <= 0) return {};
  data->Damage = 0;
  SetLayer(Layer() - 1);
  if (Layer() <= 0) {
    // The effect goes before the removal, while this object's members can still be reached.
    ShieldEffect::Destroy(effect);
    if (manager) manager->RemoveSkill<Buff_Buffer_Temp>();
  }
  return {};
}

// Does not look at the layer count, so 3 unused layers vanish along with the buff. The removal
// comes last because it can end this object.
engine::Routine Buff_Buffer_Temp::RemoveSelf(EventDefine_Game::OnBattleEndCoroutine*) {
  if (manager) manager->RemoveSkill<Buff_Buffer_Temp>();
  return {};
}

}  // namespace Game::Cards::Buff
