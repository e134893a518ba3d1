// How a card leaves play: the death routine (once per card, only on the lawn),
// the removal that sends looping creatures and spent skill cards back to the
// discard pile, and the loyal card's way back to the hand.
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/EventDefine_Dialog.h"
#include "cards/ICardPlayServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/Service.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards {
namespace {

using Quillmoor::Event::EventMgr;
using Msg = Events::GameEvent::GameEventMessage;

// Skills are matched by these class names as plain text, so the compiler does not notice when a
// class is renamed.
constexpr const char* kLoopClass = "Game.Cards.Skill.CS_Loop";
constexpr const char* kExhaustClass = "Game.Cards.Skill.TAG_Exhaust";
constexpr const char* kLoyaltyClass = "Game.Cards.Skill.TAG_Loyalty";
constexpr float kPileFlightDelay = 0.3f;

// A card without a skill manager holds nothing, so the answer is false.
bool Holds(const Card& card, const char* className) {
  return card.SkillManager() && card.SkillManager()->IsContainsSkillDerivedFrom(className);
}

}  // namespace

// Only the first call on a living card in battle gets past this check; a card in the hand leaves
// through DestroySelf alone.
engine::Routine CardDriver::OnDeadCoroutine(CardDriverRef attacker) {
  if (cardStateType != CardStateType::Battle || isDead_ || !card_) co_return;
  // Set before the first await, so a second hurt routine that finds health at 0 meanwhile does not
  // start another death.
  isDead_ = true;
  std::shared_ptr<Card> card = card_;
  if (auto* manager = card->SkillManager())
    for (const auto& skill : manager->GetSkillList()) co_await skill->OnCardKilled(this);
  // A new record that carries only the attacker: OnDead listeners do not see the damage of the hit
  // that killed.
  auto deathData = std::make_shared<AttackData>();
  deathData->attacker = attacker;
  co_await card->OnDead().Invoke(deathData, this);
  // Started, not awaited, so the hurt routine that led here ends without waiting out the death
  // animation.
  StartCoroutine(DestroySelf(DieWithAnimation));
}

// Sorts the card into one of three ways out: a friendly creature with the loop skill is reset and
// discarded, a non-creature without the exhaust tag is discarded, and the rest touch no pile. Both
// discards clear withAnimation, so DestroySelf skips the death animation and its wait. The flight
// starts from Position(), so this has to run while the object still exists.
void CardDriver::LeavePiles(bool& withAnimation) {
  ICardDeck* deck = Quillmoor::Service<ICardDeck>::Get();
  if (!deck) return;
  const CardData& data = *card_->cardData;
  auto flyToDiscard = [this, deck] { deck->FlyToDiscardPile(card_, Position(), kPileFlightDelay); };
  auto putIntoDiscard = [this, deck] { deck->PutCardIntoDiscardPile(card_); };
  if (!data.IsEnemy && data.CardClass == CardClass::Creature && Holds(*card_, kLoopClass)) {
    deck->ResetReturnedCard(card_);
    putIntoDiscard();
    flyToDiscard();
    withAnimation = false;
  } else if (data.CardClass != CardClass::Creature && !Holds(*card_, kExhaustClass)) {
    flyToDiscard();
    putIntoDiscard();
    // Comes after the card is put into the discard pile, because the scheduled step takes it out
    // of there again.
    if (Holds(*card_, kLoyaltyClass)) ScheduleReturnToHandNextTurn(card_);
    withAnimation = false;
  }
}

engine::Routine CardDriver::DestroySelf(bool withAnimation) {
  // An object never bound to a card just goes, with no messages and no pile.
  if (!card_) {
    engine::Destroy(gameObject());
    co_return;
  }
  std::shared_ptr<Card> card = card_;
  LeavePiles(withAnimation);
  // Has to be read before the state becomes Dead below, or the hand would never be told.
  if (cardStateType == CardStateType::InHand) {
    if (ICardHand* hand = Quillmoor::Service<ICardHand>::Get())
      hand->LeaveHand(card, true);
    else
      engine::Log::Error("handmanager is null");
  }
  cardStateType = CardStateType::Dead;

  EventDefine_Dialog::SceneBattle::OnCardKilled dialogKilled;
  dialogKilled.deadCardDriver = this;
  EventMgr::Trigger<EventDefine_Dialog::SceneBattle::OnCardKilled>(dialogKilled);
  Msg::OnCardKilled killed;
  killed.deadCard = card.get();
  killed.deadCardDriver = this;
  EventMgr::Trigger<Msg::OnCardKilled>(&killed);

  // The cell is given up after both messages, so their listeners still find TargetGrid set, and
  // before the animation wait.
  if (targetGrid_)
    if (ICardBoard* board = Quillmoor::Service<ICardBoard>::Get()) board->RemoveCard(*targetGrid_);

  if (withAnimation) {
    PlayViewDeathAnimation();
    co_await engine::WaitSeconds{DeathAnimationSeconds};
  }
  engine::Destroy(gameObject());
}

void CardDriver::ScheduleReturnToHandNextTurn(std::shared_ptr<Card> card) {
  ICardBattle* battle = Quillmoor::Service<ICardBattle>::Get();
  ICardDeck* deck = Quillmoor::Service<ICardDeck>::Get();
  const bool ready = card && battle && Quillmoor::Service<ICardHand>::Get() && deck && deck->HasDiscardPile();
  if (!ready) {
    engine::Log::Warning("[CardDriver] Failed to schedule Loyalty return to hand.");
    return;
  }
  // Captures the card and not this object, which is destroyed long before the next turn starts.
  battle->AddTodoInTheNextTurnOfStart([card] {
    // The managers may have gone, and the card may have left the pile, by then.
    ICardHand* hand = Quillmoor::Service<ICardHand>::Get();
    ICardDeck* deck = Quillmoor::Service<ICardDeck>::Get();
    // A card that is no longer in the pile is left where it is, so it cannot join the hand twice.
    if (!hand || !deck || !deck->HasDiscardPile() || !deck->RemoveFromDiscardPile(card)) return;
    hand->StartJoinHand(card);
  });
}

}  // namespace Game::Cards
