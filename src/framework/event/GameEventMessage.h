// The battle and card messages: what a card being shown, hurt, healed, killed,
// merged, used or moved, the player being hurt and the battle's sun and draws
// tell the rest of the game through the typed centres. Only incomingDamage,
// canMove and hurtValue are meant to be changed by listeners; the raiser reads
// them back after the raise. The card types are completed by the card model.
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "framework/event/IEventMessage.h"
#include "framework/event/OnCardDisplayPlacementType.h"

namespace Game::Cards {
class Card;
class CardDriver;
}  // namespace Game::Cards
class AttackData;

namespace Game::Events::GameEvent {

struct GameEventMessage {
  using Card = Game::Cards::Card;
  using CardDriver = Game::Cards::CardDriver;

  struct OnCardDisplay : Quillmoor::Event::IEventMessage {
    Card* targetCard = nullptr;
    OnCardDisplayPlacementType placementType = OnCardDisplayPlacementType::Normal;
  };

  struct OnCardHurtResolved : Quillmoor::Event::IEventMessage {
    Card* targetCard = nullptr;
    CardDriver* targetDriver = nullptr;
    AttackData* attackData = nullptr;
  };

  struct OnCardIncomingDamageModify : Quillmoor::Event::IEventMessage {
    Card* targetCard = nullptr;
    CardDriver* targetDriver = nullptr;
    AttackData* attackData = nullptr;
    int32_t incomingDamage = 0;  // listeners may change it; the hurt applies max(it, 0)
  };

  struct OnCardKilled : Quillmoor::Event::IEventMessage {
    Card* deadCard = nullptr;
    CardDriver* deadCardDriver = nullptr;
  };

  struct OnCardMerged : Quillmoor::Event::IEventMessage {
    Card* sourceCardA = nullptr;
    Card* sourceCardB = nullptr;
    Card* mergedCard = nullptr;
    bool isInBattle = false;
  };

  struct OnCardMoveAttempt : Quillmoor::Event::IEventMessage {
    Card* movingCard = nullptr;
    CardDriver* movingDriver = nullptr;
    bool canMove = true;  // a listener may veto this turn's move
  };

  // A strike of an attack reached its target, before the hit is handed over:
  // the camera shake, the slow motion and the hit sound react to it.
  struct OnAttackHitLanded : Quillmoor::Event::IEventMessage {
    CardDriver* attacker = nullptr;
    CardDriver* target = nullptr;
    glm::vec3 targetPosition{0.0f};
  };

  struct OnCardUsed : Quillmoor::Event::IEventMessage {
    Card* usedCard = nullptr;
    CardDriver* usedDriver = nullptr;
  };

  struct OnCardHealed : Quillmoor::Event::IEventMessage {
    Card* targetCard = nullptr;
    CardDriver* targetDriver = nullptr;
    int32_t healValue = 0;
    int32_t overhealValue = 0;
  };

  struct OnPlayerHurt : Quillmoor::Event::IEventMessage {
    int32_t hurtValue = 0;  // listeners above priority 0 may lower it
  };

  // Raised without an object.
  struct OnSunCountChange : Quillmoor::Event::IEventMessage {};
  struct OnDrawCard : Quillmoor::Event::IEventMessage {};
  struct OnInitialTurnStart : Quillmoor::Event::IEventMessage {};
};

}  // namespace Game::Events::GameEvent
