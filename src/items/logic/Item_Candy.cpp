/*
 * Answers the death of a friendly creature by healing one random survivor.
 */
#include "items/logic/Item_Candy.h"

#include <vector>

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_Candy::OnAdd() { EventMgr::AddListener<Msg::OnCardKilled>(Quillmoor::Bind<&Item_Candy::OnCardKilled>(this), 0); }

void Item_Candy::OnRemove() { EventMgr::RemoveListener<Msg::OnCardKilled>(Quillmoor::Bind<&Item_Candy::OnCardKilled>(this)); }

void Item_Candy::OnCardKilled(Msg::OnCardKilled* message) {
  if (!message || !Board::IsFriendlyCreature(message->deadCard)) return;
  std::vector<Game::Cards::CardDriver*> living;
  // Filtering before the draw keeps the heal from landing on a dead driver, such as the plant just
  // killed if it is still listed, or on a card that is no creature.
  for (Game::Cards::CardDriver* driver : Board::FriendlyDrivers())
    if (Board::IsAlive(driver) && Board::IsFriendlyCreature(driver->GetCard())) living.push_back(driver);
  const int index = Board::PickIndex(static_cast<int>(living.size()));
  // No survivors, so no heal and no feedback.
  if (index < 0) return;
  living[static_cast<size_t>(index)]->Heal(Heal);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
