/*
 * Answers a friendly creature's death by hurting the enemies that stand on the lawn at that
 * moment.
 */
#include "items/logic/Item_CharonsAshes.h"

#include <vector>

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardConfig.h"
#include "engine/Object.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_CharonsAshes::OnAdd() { EventMgr::AddListener<Msg::OnCardKilled>(Quillmoor::Bind<&Item_CharonsAshes::OnCardKilled>(this), 0); }

void Item_CharonsAshes::OnRemove() { EventMgr::RemoveListener<Msg::OnCardKilled>(Quillmoor::Bind<&Item_CharonsAshes::OnCardKilled>(this)); }

void Item_CharonsAshes::OnCardKilled(Msg::OnCardKilled* message) {
  Game::Cards::Card* dead = message ? message->deadCard : nullptr;
  if (!dead || !dead->cardData || dead->cardData->IsEnemy) return;
  // The class is taken from the card's config, not its cardData, so a card without a config has no
  // effect.
  const auto config = dead->Config();
  if (!config || config->CardClass != Game::Cards::CardClass::Creature) return;
  // Held weakly: one hit may take another enemy with it.
  std::vector<engine::Ref<Game::Cards::CardDriver>> enemies;
  // The list is complete before the first hurt, so deaths along the way cannot disturb the loop.
  for (Game::Cards::CardDriver* enemy : Board::EnemyDrivers()) enemies.emplace_back(enemy);
  bool hurtAny = false;
  for (auto& enemy : enemies) {
    // Empty once the enemy's object is gone.
    if (!enemy) continue;
    enemy->Hurt(Damage);
    hurtAny = true;
  }
  // One feedback per death, however many enemies were hurt.
  if (hurtAny) TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
