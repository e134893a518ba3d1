/*
 * Deals poison damage through Trigger, which Execute calls with an incentive of 1 before a short
 * pause.
 */
#include "cards/buffs/Buff_Poisonous.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/state/GameGloabalState.h"

namespace Game::Cards::Buff {

engine::Routine Buff_Poisonous::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  Trigger(1, driver, nullptr);
  co_await engine::WaitSeconds{0.6f};
}

void Buff_Poisonous::Trigger(int incentive, CardDriver* driver, std::function<void(CardDriver*)> OnKill) {
  if (driver) {
    auto tick = std::make_shared<AttackData>();
    tick->attackType = AttackType::Poisonous;
    // Computed before the layer loss below: 3 layers with incentive 2 deal 6, and then 2 layers
    // remain.
    tick->Damage = incentive * Layer();
    tick->IgnoreArmor = true;
    tick->OnKill = std::move(OnKill);
    driver->Hurt(tick);
  }
  // Only the layer loss is skipped here, as the damage is already dealt. Without a driver, a layer
  // is still lost.
  if (Game::ITEM::GameGloabalState::FriendlyVenomLayerPersist) return;
  if (CardSkillManager* owner = manager ? manager : (card ? card->SkillManager() : nullptr))
    owner->RemoveLayer<Buff_Poisonous>(1);
}

}  // namespace Game::Cards::Buff
