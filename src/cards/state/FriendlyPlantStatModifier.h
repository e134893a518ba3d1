// Applies the run-wide maximum-health bonus of items to the player's friendly
// creatures (records that are not enemies and whose class is Creature): to
// every record that exists when the bonus changes, and to every record the card
// factory makes from a configuration afterwards. A copied record already carries
// the bonus of its original, so copies are never given it again.
#pragma once
#include <memory>
#include <vector>

namespace Game::Cards {
class CardData;
}

namespace Game::ITEM {

class FriendlyPlantStatModifier {
 public:
  using Record = std::shared_ptr<Game::Cards::CardData>;

  static bool IsFriendlyCreature(const Game::Cards::CardData& data);
  // A fresh record made from a configuration takes the bonus now in force.
  static void ApplyIfFriendlyCreature(Game::Cards::CardData* data);
  // The pact changes no record; kept as the place where it would.
  static void RetrofitAllFriendlyPlantsForFragilePactAdded();
  // Adds delta to the maximum and to the health of every friendly creature
  // record, each record once. A maximum never falls below 1, and a record that
  // had health keeps at least 1.
  static void RetrofitAllFriendlyPlantsForMaxHpBonusAdded(int delta);
  static void ClampAllFriendlyPlantsHealthToMax();
  // Deck, hand, lawn, draw pile, discard pile; each record once.
  static std::vector<Record> EnumerateAllFriendlyCreatureCardDatas();
  // Delta applied to one record, as the retrofit does.
  static void ApplyMaxHealthDelta(Game::Cards::CardData& data, int delta);
};

}  // namespace Game::ITEM
