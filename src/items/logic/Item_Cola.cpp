/*
 * Pays the run money each time an enemy card is killed, whoever killed it.
 */
#include "items/logic/Item_Cola.h"

#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"
#include "run/RogueManager.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_Cola::OnAdd() { EventMgr::AddListener<Msg::OnCardKilled>(Quillmoor::Bind<&Item_Cola::OnCardKilled>(this), 0); }

void Item_Cola::OnRemove() { EventMgr::RemoveListener<Msg::OnCardKilled>(Quillmoor::Bind<&Item_Cola::OnCardKilled>(this)); }

void Item_Cola::OnCardKilled(Msg::OnCardKilled* message) {
  // IsEnemy also turns away a null card or one without data.
  if (!message || !Board::IsEnemy(message->deadCard)) return;
  // Money belongs to the run, so without one nothing is paid.
  if (auto* rogue = Game::Rogue::RogueManager::Instance()) rogue->AddMoney(Money);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
