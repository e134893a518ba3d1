/*
 * Completes a merge in a fixed order: the board card is replaced, listeners are told, and then the
 * played card leaves the hand and its object is destroyed.
 */
#include "usages/merge/BoardMerge.h"

#include "battle/HandManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards::Usage {

void MergeOntoBoard(CardDriver& onBoard, CardDriver& played, std::shared_ptr<Card> merged) {
  // Held so the message can name both sources after their objects are gone.
  std::shared_ptr<Card> sourceA = onBoard.CardPtr();
  std::shared_ptr<Card> sourceB = played.CardPtr();
  onBoard.ReplaceAs(merged);

  using Merged = Events::GameEvent::GameEventMessage::OnCardMerged;
  Merged message;
  // The message carries bare pointers, valid for listeners because the shared pointers above
  // outlive the trigger call.
  message.sourceCardA = sourceA.get();
  message.sourceCardB = sourceB.get();
  message.mergedCard = merged.get();
  message.isInBattle = true;
  Quillmoor::Event::EventMgr::Trigger<Merged>(&message);

  if (auto* hand = Game::Scene::Battle::HandManager::Instance()) hand->DepartCard(sourceB, true);
  // Runs even when there is no hand manager to depart the card from.
  engine::Destroy(played.gameObject());
}

}  // namespace Game::Cards::Usage
