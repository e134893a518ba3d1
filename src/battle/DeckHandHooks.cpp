/*
 * Assigns the static function slots through which card code reaches the hand, the deck and the
 * tween panel. The lambdas capture nothing, so registering does not need a battle to be running.
 * When the manager or panel is absent, the actions do nothing and the queries answer false.
 */
#include "battle/DeckHandHooks.h"

#include "battle/DeckManager.h"
#include "battle/HandManager.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardPlayHooks.h"

namespace Game::Scene::Battle {

using Game::Cards::CardPlayHooks;
using CardPtr = CardPlayHooks::CardPtr;

void DeckHandHooks::Register() {
  CardPlayHooks::HasHandManager = [] { return HandManager::Instance() != nullptr; };
  CardPlayHooks::DepartCard = [](const CardPtr& card, bool updatePos) {
    if (auto* hand = HandManager::Instance()) hand->DepartCard(card, updatePos);
  };
  CardPlayHooks::StartJoinCardCoroutine = [](const CardPtr& card) {
    // The join runs as the hand's own coroutine, so the caller does not wait for it.
    if (auto* hand = HandManager::Instance()) hand->StartCoroutine(hand->JoinCardCoroutine(card));
  };
  CardPlayHooks::HasDeckManager = [] { return DeckManager::Instance() != nullptr; };
  CardPlayHooks::HasDiscardPile = [] {
    auto* deck = DeckManager::Instance();
    return deck && deck->discardPile;
  };
  // Calls a static method, so it works even without a live DeckManager.
  CardPlayHooks::ResetReturnedUnitCardState = [](const CardPtr& card) { DeckManager::ResetReturnedUnitCardState(card); };
  CardPlayHooks::PutCardIntoDiscardPile = [](const CardPtr& card) {
    if (auto* deck = DeckManager::Instance()) deck->PutCardIntoDiscardPile(card);
  };
  CardPlayHooks::RemoveFromDiscardPile = [](const CardPtr& card) {
    auto* deck = DeckManager::Instance();
    // The result tells the caller whether the card really was in the pile.
    return deck && deck->discardPile && deck->discardPile->RemoveCard(card);
  };
  CardPlayHooks::CardEnterDiscardPileTween = [](const CardPtr& card, const glm::vec3& from, float delay) {
    if (auto* panel = ICardTweenPanel::Find())
      panel->CardEnterPileTween(card, from, ICardTweenPanel::DiscardPilePos, delay);
  };
}

}  // namespace Game::Scene::Battle
