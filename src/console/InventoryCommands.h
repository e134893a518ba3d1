// Console commands on the run's deck and money.
#pragma once
#include "cards/CardType.h"

namespace Game::ConsoleCmds {

class InventoryCommands {
 public:
  // "deck add": a new friendly card of the type at the end of the deck.
  static void InventoryAddCard(Game::Cards::CardType cardType);
  // "deck addall": one new card of every card the game defines, in the registry's order.
  static void DeckAddAll();
  // "deck clear": an empty deck; the deck's listeners (its counters) hear it.
  static void InventoryClear();
  // "money add": the run gains the money (nothing for 0 or less).
  static void AddMoney(int value);
};

}  // namespace Game::ConsoleCmds
