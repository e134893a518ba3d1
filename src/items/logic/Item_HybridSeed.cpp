/*
 * Listens to merges and turns one into sun through the board helper. The battle flag in the
 * message and the type of the merged card decide; merges outside battle pay nothing and give no
 * feedback.
 */
#include "items/logic/Item_HybridSeed.h"

#include "cards/Card.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_HybridSeed::OnAdd() { EventMgr::AddListener<Msg::OnCardMerged>(Quillmoor::Bind<&Item_HybridSeed::OnCardMerged>(this), 0); }

void Item_HybridSeed::OnRemove() { EventMgr::RemoveListener<Msg::OnCardMerged>(Quillmoor::Bind<&Item_HybridSeed::OnCardMerged>(this)); }

void Item_HybridSeed::OnCardMerged(Msg::OnCardMerged* message) {
  if (!message || !message->isInBattle || !Board::IsFriendlyCreature(message->mergedCard)) return;
  Board::AddSun(Sun);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
