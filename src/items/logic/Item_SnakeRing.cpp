/*
 * Enlarges the deck manager's initial draw count from the event that comes before the opening
 * draw, so the change is in place when the cards are dealt.
 */
#include "items/logic/Item_SnakeRing.h"

#include "battle/DeckManager.h"
#include "framework/event/EventMgr.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_SnakeRing::OnAdd() {
  EventMgr::AddListener<EventDefine_Game::BeforeDrawInitialCard>(Quillmoor::Bind<&Item_SnakeRing::BeforeDrawInitialCard>(this), 0);
}

void Item_SnakeRing::OnRemove() {
  EventMgr::RemoveListener<EventDefine_Game::BeforeDrawInitialCard>(Quillmoor::Bind<&Item_SnakeRing::BeforeDrawInitialCard>(this));
}

void Item_SnakeRing::BeforeDrawInitialCard(EventDefine_Game::BeforeDrawInitialCard*) {
  auto* deck = Game::Scene::Battle::DeckManager::Instance();
  if (!deck) return;
  // The bonus is added to whatever count is there, so other changes to it are kept: 5 becomes 7.
  deck->InitDrawCount += ExtraDraw;
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
