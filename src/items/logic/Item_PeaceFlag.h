// A friendly plant that hit nothing during an action phase gains 2 armour when
// the phase ends, 0.1 s after the one before it; the button flashes once per
// phase. Each plant with a basic attack is followed through that attack's hit
// event; the cards are held weakly and forgotten when a battle is won or a new
// one is set up, so nothing reaches a card destroyed or merged away.
#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/Routine.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/GameEventMessage.h"
#include "items/ItemLogic.h"

namespace Game::Cards {
class Card;
class CardDriver;
namespace Skill {
class CS_Attack;
}
}  // namespace Game::Cards

namespace Game::ITEM::Logic {

class Item_PeaceFlag : public ItemLogic {
 public:
  static constexpr int Armour = 2;
  static constexpr float Interval = 0.1f;

  void OnAdd() override;
  void OnRemove() override;
  std::size_t FollowedCount() const { return attackListeners.size(); }

 private:
  using Msg = Game::Events::GameEvent::GameEventMessage;
  using Card = Game::Cards::Card;
  struct Followed {
    std::weak_ptr<Card> card;
    std::weak_ptr<Game::Cards::Skill::CS_Attack> attack;
  };

  void Register(Game::Cards::CardDriver* driver);
  void Unregister(Card* card);
  void ForgetAll();
  void RegisterLawn();
  void OnCardDisplay(Msg::OnCardDisplay* message);
  void OnCardKilled(Msg::OnCardKilled* message);
  void OnInitialTurnStart(Msg::OnInitialTurnStart* message);
  engine::Routine OnBattleWon(EventDefine_Game::OnGameWinCoroutine* message);
  engine::Routine OnPhaseStart(EventDefine_Game::OnBattleStartCoroutine* message);
  engine::Routine OnPhaseEnd(EventDefine_Game::OnBattleEndCoroutine* message);

  std::unordered_map<Card*, Followed> attackListeners;
  std::unordered_set<Card*> attackedThisTurn;
};

}  // namespace Game::ITEM::Logic
