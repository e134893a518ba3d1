/*
 * Subscribes the marker to the battle-end event from add to remove, and that event clears the
 * armour and the marker together.
 */
#include "cards/buffs/ArmourMarkerBuff.h"

#include <typeindex>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"
#include "framework/event/EventMgrCoroutine.h"

namespace Game::Cards::Buff {

using Quillmoor::Event::EventMgrCoroutine;

void ArmourMarkerBuff::OnAdd() {
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(
      Quillmoor::Bind<&ArmourMarkerBuff::ClearArmour>(this), 0);
}

void ArmourMarkerBuff::OnRemove() {
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>(
      Quillmoor::Bind<&ArmourMarkerBuff::ClearArmour>(this));
}

// Wipes the card's whole defence, not just the granted amount, so a second marker finds 0 already.
// typeid(*this) yields the derived class, so each marker removes its own kind.
engine::Routine ArmourMarkerBuff::ClearArmour(EventDefine_Game::OnBattleEndCoroutine*) {
  if (!card) return {};
  card->cardData->SetDefence(0);
  // Last: the removal ends this object.
  if (manager) manager->RemoveSkill(std::type_index(typeid(*this)));
  return {};
}

}  // namespace Game::Cards::Buff
