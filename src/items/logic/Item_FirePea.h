// A friendly plant on the lawn whose lasting power grows gains 2 layers of
// temporary power. Each such plant is followed through its own buff-layer event
// from the moment it is shown (or, for plants already there, from the gain);
// the item holds the cards weakly and forgets them when a battle is won or a new
// one is set up, so it never reaches a card that was destroyed or merged away.
#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/Routine.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::Cards {
class Card;
class CardDriver;
namespace Buff {
class CardBuff;
}
}  // namespace Game::Cards

namespace Game::ITEM::Logic {

class Item_FirePea : public ItemLogic {
 public:
  static constexpr int TempPowerLayers = 2;

  void OnAdd() override;
  void OnRemove() override;
  // The cards followed now.
  std::size_t FollowedCount() const { return listeners.size(); }

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  using Card = Game::Cards::Card;

  void Register(Game::Cards::CardDriver* driver);
  void Unregister(Card* card);
  void ForgetAll();
  void RegisterLawn();
  void OnCardDisplay(Msg::OnCardDisplay* message);
  void OnCardKilled(Msg::OnCardKilled* message);
  void OnInitialTurnStart(Msg::OnInitialTurnStart* message);
  engine::Routine OnBattleWon(EventDefine_Game::OnGameWinCoroutine* message);
  void OnBuffLayerChange(Card* card, Game::Cards::Buff::CardBuff* buff, int oldLayer, int newLayer);

  std::unordered_map<Card*, std::weak_ptr<Card>> listeners;
};

}  // namespace Game::ITEM::Logic
