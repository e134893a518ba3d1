/*
 * Watches cards being put on the lawn and asks the deck manager for one draw when a friendly
 * creature shows an attack damage of exactly 0.
 */
#include "items/logic/Item_TransportTruck.h"

#include "battle/DeckManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_TransportTruck::OnAdd() {
  EventMgr::AddListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_TransportTruck::OnCardDisplay>(this), 0);
}

void Item_TransportTruck::OnRemove() {
  EventMgr::RemoveListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_TransportTruck::OnCardDisplay>(this));
}

void Item_TransportTruck::OnCardDisplay(Msg::OnCardDisplay* message) {
  Game::Cards::Card* card = message ? message->targetCard : nullptr;
  // The attack is read as it stands when the event arrives, so a plant whose attack has already
  // been raised above 0 by then draws nothing.
  if (!Board::IsFriendlyCreature(card) || card->cardData->AttackDamage() != 0) return;
  auto* deck = Game::Scene::Battle::DeckManager::Instance();
  if (!deck) return;
  deck->DrawSingleCard();
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
