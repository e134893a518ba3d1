/*
 * Reacts to the death of a friendly creature by putting the same card object, with its state
 * reset, into the discard pile. The tests and the roll come first, then the card is taken over
 * from the dying driver, reset, filed and finally shown moving.
 */
#include "items/logic/Item_Tombstone.h"

#include "battle/DeckManager.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "framework/Service.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"
#include "skills/CS_Loop.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;
namespace battle = Game::Scene::Battle;

void Item_Tombstone::OnAdd() { EventMgr::AddListener<Msg::OnCardKilled>(Quillmoor::Bind<&Item_Tombstone::OnCardKilled>(this), 0); }

void Item_Tombstone::OnRemove() { EventMgr::RemoveListener<Msg::OnCardKilled>(Quillmoor::Bind<&Item_Tombstone::OnCardKilled>(this)); }

void Item_Tombstone::OnCardKilled(Msg::OnCardKilled* message) {
  if (!message || !message->deadCard || !message->deadCardDriver) return;
  if (!Board::IsFriendlyCreature(message->deadCard)) return;
  auto* skills = message->deadCard->SkillManager();
  // A card with CS_Loop is left out before the roll, so this item does not put it in a pile a
  // second time.
  if (skills && skills->IsContainsSkill<Game::Cards::Skill::CS_Loop>()) return;
  auto* deck = battle::DeckManager::Instance();
  if (!deck || !Board::Roll(Chance)) return;
  // The object goes with its death; the card lives on in the pile.
  const std::shared_ptr<Game::Cards::Card> card = message->deadCardDriver->CardPtr();
  if (!card) return;
  // The reset comes before the card enters the pile, so what lies there no longer carries its
  // state from the lawn.
  battle::DeckManager::ResetReturnedUnitCardState(card);
  deck->PutCardIntoDiscardPile(card);
  // The panel only shows the move. Without one the card is still in the pile, as it was put there
  // above.
  if (auto* panel = Quillmoor::Service<battle::ICardTweenPanel>::Get())
    panel->CardEnterPileTween(card, message->deadCardDriver->Position(), battle::ICardTweenPanel::DiscardPilePos, 0.3f);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
