// A contract: gaining it removes one card of the player's choice from the deck;
// the next battle starts with 2 Wither cards shuffled into the draw pile, and
// winning it ends the contract (the item goes). A restored run keeps the
// contract without asking for another card.
#pragma once
#include "engine/Routine.h"
#include "framework/event/EventDefine_Game.h"
#include "items/ItemLogic.h"

namespace Game::ITEM::Logic {

class Item_WitherContract : public ItemLogic {
 public:
  static constexpr const char* Hint = "Select 1 card to remove";
  static constexpr int WitherCount = 2;

  void OnAcquire() override;
  void OnAdd() override;
  void OnRemove() override;

 private:
  void OnBattleInit(EventDefine_Game::OnBattleInit* message);
  engine::Routine OnBattleWon(EventDefine_Game::OnGameWinCoroutine* message);
};

}  // namespace Game::ITEM::Logic
