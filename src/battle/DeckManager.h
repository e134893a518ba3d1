// The battle's deck keeper: turns the run's deck into a draw pile of fresh
// battle cards in the opening order, deals the opening hand, discards the hand
// when the action phase starts and draws when it ends, reshuffles the discard
// pile when the draw pile runs out and sends a card drawn into a full hand to
// the discard pile. It is the cards' deck service while enabled.
#pragma once
#include <limits>
#include <memory>
#include <vector>

#include "battle/CardPileDisplayer.h"
#include "cards/ICardPlayServices.h"
#include "engine/Routine.h"
#include "framework/BaseMonoManager.h"
#include "framework/event/EventDefine_Game.h"

namespace engine {
class VirtualCamera;
}
namespace Game::Cards {
class Card;
}

namespace Game::Scene::Battle {

class CardInventory;
class HandManager;

class DeckManager : public Quillmoor::BaseMonoManager<DeckManager>, public Game::Cards::ICardDeck {
 public:
  using CardPtr = std::shared_ptr<Game::Cards::Card>;
  static constexpr const char* InherentTagClass = "Game.Cards.Skill.TAG_Inherent";
  static constexpr const char* RetainTagClass = "Game.Cards.Skill.TAG_Retain";

  // Deck build count per frame
  int InitBuildBatchSize = 4;
  // First turn draw count
  int InitDrawCount = 2;
  // Draw count per turn
  int MaxDrawCountPerTurn = 1;
  // Max hand card count
  int MaxHandCardCount = 10;
  bool ShouldDiscardCard = true;
  CardPileDisplayer* drawPile = nullptr;
  CardPileDisplayer* discardPile = nullptr;
  HandManager* handManager = nullptr;
  engine::VirtualCamera* PileFocusCamera = nullptr;
  float shuffleFlyDuration = 0.48f;
  float shuffleCardSize = 0.2f;
  int shuffleMaxVisualCardCount = 20;

  // Effective values, with the item bonuses read now.
  int HandLimit() const;
  int DrawsPerTurn() const;

  engine::Routine PutCardAsync(CardInventory* inventory);
  void PutCard(CardInventory* inventory);
  void Init();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The cards' way into and out of the discard pile.
  bool HasDiscardPile() const override { return discardPile != nullptr; }
  bool RemoveFromDiscardPile(const CardPtr& card) override { return discardPile && discardPile->RemoveCard(card); }
  void ResetReturnedCard(const CardPtr& card) override { ResetReturnedUnitCardState(card); }
  void FlyToDiscardPile(const CardPtr& card, const glm::vec3& from, float delay) override;

  void DrawInitialCard();
  void DrawSingleCard();
  engine::Routine DrawCards(int count);
  engine::Routine DrawCards(int count, CardPtr excludedCard);
  engine::Routine DrawSingleCardCoroutine(CardPtr excludedCard);
  void PutCardIntoDiscardPile(const CardPtr& card) override;
  void PutCardOnDrawPileTop(const CardPtr& card);
  static void ResetReturnedUnitCardState(const CardPtr& card);
  int CountInherentCardsInDrawPile() const;
  static void ReorderForFirstDraw(std::vector<CardPtr>& cards);
  static void AppendFirstDrawOrder(std::vector<CardPtr>& target, const std::vector<CardPtr>& source);

  engine::Routine DiscardAllCardInHand(EventDefine_Game::OnBattleStartCoroutine* message);
  engine::Routine DrawsCardPerTurn(EventDefine_Game::OnBattleEndCoroutine* message);
  engine::Routine RemoveCardsToDiscardPileCoroutine(std::vector<CardPtr> cardsToDiscard);
  engine::Routine ShuffDiscardPileToDrawPile();

  static bool HasTag(const CardPtr& card, const char* tagClass);

 private:
  std::vector<CardPtr> PrepareDrawPile(CardInventory* inventory) const;
  bool listening_ = false;
  // The battle turn in which "No cards left to draw" was last logged.
  int emptyWarningTurn_ = std::numeric_limits<int>::min();
};

}  // namespace Game::Scene::Battle
