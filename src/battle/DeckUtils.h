// The one way other code gives the player new cards: into the run's deck or,
// during a battle, onto the draw or discard pile, each with a flight of the
// card's picture to the pile. Only cards that really reached a pile fly.
#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "battle/DeckPileType.h"
#include "cards/CardType.h"

namespace Game::Cards {
class Card;
class CardConfig;
}  // namespace Game::Cards

namespace Game::Scene::Battle {

class DeckUtils {
 public:
  using CardPtr = std::shared_ptr<Game::Cards::Card>;

  static bool TryAddCardToPile(const CardPtr& card, DeckPileType type);
  static glm::vec2 GetPileTargetPos(DeckPileType type);

  static void AddCardToDeck(const CardPtr& card, const glm::vec3& startWorldPos, DeckPileType type, float wait);
  static void AddCardToDeck(const Game::Cards::CardConfig* config, const glm::vec3& startWorldPos, DeckPileType type,
                            float wait);
  static void AddCardToDeck(Game::Cards::CardType cardType, const glm::vec3& startWorldPos, DeckPileType type,
                            float wait);
  static void AddCardToDeck(const CardPtr& card, DeckPileType type, float wait);
  static void AddCardToDeck(const Game::Cards::CardConfig* config, DeckPileType type, float wait);
  static void AddCardToDeck(Game::Cards::CardType cardType, DeckPileType type, float wait);

  static void AddCardsToDeck(const std::vector<CardPtr>& cards, DeckPileType type);
  static void AddCardsToDeck(const std::vector<CardPtr>& cards, const glm::vec3& startWorldPos, DeckPileType type);

  static std::vector<CardPtr> FilterValidCards(const std::vector<CardPtr>& cards);
  // The cards that were added; failures are logged and skipped.
  static std::vector<CardPtr> AddCardsToPile(const std::vector<CardPtr>& cards, DeckPileType type);

 private:
  static CardPtr MakeCard(const Game::Cards::CardConfig* config);
  static CardPtr MakeCard(Game::Cards::CardType cardType);
};

}  // namespace Game::Scene::Battle
