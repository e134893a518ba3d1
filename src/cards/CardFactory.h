// The one place where card records, runtime cards and card objects are made: a
// record from a definition, a card over a record (that very record, reset to full
// health and its starting armour), copies, the world object of a card from the
// "Card" template, and a card put straight onto a lawn cell with its skills'
// display hooks started. The lawn is reached through ICardBoard.
#pragma once
#include <memory>

#include "cards/CardType.h"
#include "cards/ICardBoard.h"
#include "framework/event/OnCardDisplayPlacementType.h"

namespace engine {
struct Template;
}

namespace Game::UI {
class UICardDriver;
}

namespace Game::Cards {

class Card;
class CardConfig;
class CardData;
class CardDriver;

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
  // A clone of the record without its card objects' stat passes, as a new card.
  static std::shared_ptr<Card> CopyCard(const Card& card);

  // The world and canvas card templates, loaded once before the first scene.
  static inline const engine::Template* cardPrefab = nullptr;
  static inline const engine::Template* UIcardPrefab = nullptr;
  // False, after an error, when "Card" is missing: start-up cannot go on without it.
  static bool LoadResources();

  // A world object from the template (the "Card" one by default), bound to the
  // card and named after it; none, after an error, without a template or driver.
  static CardDriver* CreateCardDriver(std::shared_ptr<Card> card);
  static CardDriver* CreateCardDriver(std::shared_ptr<Card> card, const engine::Template* prefab);
  static CardDriver* CopyCardDriver(const Card& sourceCard);
  // A canvas card from the "UI_Card" template with no parent, named after the
  // card and drawing it; the caller owns the object. None, after an error,
  // without the template or its driver (or, for the first, without a card).
  static Game::UI::UICardDriver* CreateUICardDriver(std::shared_ptr<Card> card);
  // The same without a card, for list cells that are bound later (Rebind).
  static Game::UI::UICardDriver* InstantiateUICardShell();

  using PlacementType = Events::GameEvent::OnCardDisplayPlacementType;
  // Puts the card on the cell and starts its skills' display routines; none,
  // after a log line, without a grid, outside it, or on an occupied cell.
  static CardDriver* CreateCardAtGrid(std::shared_ptr<Card> data, int row, int col, bool isEnemy,
                                      PlacementType placementType);
  static CardDriver* CreateCardAtGrid(const CardConfig& data, int row, int col, bool isEnemy,
                                      PlacementType placementType);
  static CardDriver* CreateCardAtGrid(CardType cardType, int row, int col, bool isEnemy, PlacementType placementType);
  // The enemies' entry row, the last one.
  static CardDriver* CreateCardAtReadyGrid(std::shared_ptr<Card> card, int col, bool isEnemy);
  static CardDriver* CreateCardAtReadyGrid(CardType cardType, int col, bool isEnemy);
  static CardDriver* CopyCardAtGrid(const Card& sourceCard, CardGrid* targetGrid);

 private:
  static void StartDisplayRoutines(CardDriver& driver);
};

}  // namespace Game::Cards
