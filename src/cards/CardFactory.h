// The one place where card records and runtime cards are made: a record from a
// definition, a card over a record (that very record, reset to full health and
// its starting armour), copies. Board and canvas objects are made by the card
// objects' side of the factory.
#pragma once
#include <memory>

#include "cards/CardType.h"

namespace Game::Cards {

class Card;
class CardConfig;
class CardData;

class CardFactory {
 public:
  static std::shared_ptr<const CardConfig> GetCardConfig(CardType type);
  // A new friendly record; none when the type has no definition.
  static std::shared_ptr<CardData> CreateCardData(CardType type);
  static std::shared_ptr<CardData> CreateCardDataFromConfig(const CardConfig* config);

  // A card over that very record. A record whose type has no definition (an old
  // or edited save) is logged and gives none; callers skip it.
  static std::shared_ptr<Card> CreateCard(std::shared_ptr<CardData> data);
  static std::shared_ptr<Card> CreateCard(const CardConfig& data, bool isEnemy = false);
  // None, after an error, when the type has no definition.
  static std::shared_ptr<Card> CreateCard(CardType cardType, bool isEnemy = false);
  // Health to the maximum, armour to the definition's starting armour.
  static void ResetCard(Card& card);
  // A clone of the record without its stat passes, as a new card.
  static std::shared_ptr<Card> CopyCard(const Card& card);
};

}  // namespace Game::Cards
