/*
 * Carries a contract through three stages: a card pick when the item is gained, extra cards when a
 * battle is set up, and the item's own removal when a battle is won. The pick belongs to OnAcquire
 * alone, while the listeners belong to OnAdd, so the later stages work without the pick.
 */
#include "items/logic/Item_WitherContract.h"

#include <memory>
#include <vector>

#include "battle/CardInventory.h"
#include "battle/DeckPileType.h"
#include "battle/DeckUtils.h"
#include "cards/Card.h"
#include "cards/CardFactory.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "items/PassiveItem.h"
#include "items/logic/ItemCardPick.h"
#include "run/Player.h"
#include "run/RogueManager.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;
using Quillmoor::Event::EventMgrCoroutine;
namespace battle = Game::Scene::Battle;

void Item_WitherContract::OnAcquire() {
  auto* rogue = Game::Rogue::RogueManager::Instance();
  // With no player, inventory or card picker the pick is skipped.
  if (!rogue || !rogue->player || !rogue->player->inventory.get() || !HasCardPicker()) return;
  battle::CardInventory* inventory = rogue->player->inventory.get();
  if (inventory->CardList.empty()) return;
  // The event is fetched now because the callback runs later and holds neither this object nor the
  // item.
  auto feedback = item ? item->TriggerEffectEvent : nullptr;
  Game::Rogue::Player* player = rogue->player.get();
  rogue->StartCoroutine(PickOneCard(inventory->GetCard(), Hint, [player, feedback](const std::shared_ptr<Game::Cards::Card>& card) {
    // The run's player may have changed while the picker was open.
    auto* now = Game::Rogue::RogueManager::Instance();
    // The captured player is a raw pointer, so it is compared with the current player before it is
    // used; the order of these tests keeps a pointer that no longer matches from being followed.
    if (!now || now->player.get() != player || !player->inventory.get()) return;
    player->inventory.get()->RemoveCardsByReference({card->cardData});
    if (feedback) feedback->Invoke();
  }));
}

void Item_WitherContract::OnAdd() {
  EventMgr::AddListener<EventDefine_Game::OnBattleInit>(Quillmoor::Bind<&Item_WitherContract::OnBattleInit>(this), 0);
  EventMgrCoroutine::AddListener<EventDefine_Game::OnGameWinCoroutine>(Quillmoor::Bind<&Item_WitherContract::OnBattleWon>(this), 0);
}

void Item_WitherContract::OnRemove() {
  // The two listeners sit in different managers, so each must be taken out of the one it was added
  // to.
  EventMgr::RemoveListener<EventDefine_Game::OnBattleInit>(Quillmoor::Bind<&Item_WitherContract::OnBattleInit>(this));
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnGameWinCoroutine>(Quillmoor::Bind<&Item_WitherContract::OnBattleWon>(this));
}

void Item_WitherContract::OnBattleInit(EventDefine_Game::OnBattleInit*) {
  std::vector<std::shared_ptr<Game::Cards::Card>> withers;
  for (int i = 0; i < WitherCount; ++i)
    if (auto card = Game::Cards::CardFactory::CreateCard(Game::Cards::CardType::Wither)) withers.push_back(std::move(card));
  // Only cards the factory did create are in the list, so it may hold fewer than WitherCount.
  battle::DeckUtils::AddCardsToDeck(withers, battle::DeckPileType::DrawPile);
  TriggerEffectFeedback();
}

engine::Routine Item_WitherContract::OnBattleWon(EventDefine_Game::OnGameWinCoroutine*) {
  // Until this runs the battle listener stays in place, so a battle that is not won leaves the
  // contract open.
  RemoveSelf();
  return {};
}

}  // namespace Game::ITEM::Logic
