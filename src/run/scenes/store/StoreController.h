// The logic of one store visit: a new store draws three creature and three
// skill cards (with one Epic card in each row when the pool has one) and up to
// three items the player does not own, prices each by its rarity, and saves the
// run at once so that the offers and prices hold for this visit and for a
// resumed run; a restored store shows the saved offers at their saved prices.
// A purchase pays, delivers and takes the offer off the table; it does not save.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/IBattleRun.h"
#include "cards/CardAccess.h"
#include "cards/CardRarity.h"
#include "run/save/SaveData.h"

namespace Game::Cards {
class MergeSO;
}

namespace Game::Scene::Store {

class StoreItem;
class StoreRenderer;

using Game::Rogue::StoreOfferSaveData;
using Game::Rogue::StoreOfferType;
using Game::Rogue::StoreSaveData;

class StoreController {
 public:
  // The controller of the store being shown; none once it is gone.
  static inline StoreController* Current = nullptr;

  // A new store: draws, prices, shows and saves.
  explicit StoreController(StoreRenderer* renderer);
  // A restored store: the saved offers at their saved prices, then saved again.
  StoreController(StoreRenderer* renderer, const StoreSaveData* storeSaveData);
  ~StoreController();
  StoreController(const StoreController&) = delete;
  StoreController& operator=(const StoreController&) = delete;

  // Buys the offer when the run can pay for it (in the touch click mode once confirmed).
  void OnItemClick(StoreItem* item);

  static int GetCardPrice(Game::Cards::CardRarity rarity);
  // By item rarity: 0 Normal, 1 Rare, 2 Epic.
  static int GetItemPrice(int rarity);

  void DisplayCards(const Game::Scene::Battle::CardConfigList& configs);
  void DisplayItem(int count);
  void DisplayFormula(int count);
  bool DisplayCardOffer(Game::Cards::CardType cardType, int price);
  bool DisplayFormulaOffer(const std::shared_ptr<const Game::Cards::MergeSO>& formula, int price);
  bool DisplayRelicOffer(Game::ITEM::ItemType itemType, int price);
  void RegisterOffer(StoreItem* item, const StoreOfferSaveData& offer, std::function<void()> onSell);
  StoreSaveData CaptureSaveData() const;
  void SaveStoreState();
  void RestoreStore(const StoreSaveData* storeSaveData);
  static std::shared_ptr<const Game::Cards::MergeSO> FindFormula(Game::Cards::CardType cardA, Game::Cards::CardType cardB,
                                                                 Game::Cards::CardType cardOutput);
  static StoreOfferSaveData CloneOffer(const StoreOfferSaveData& offer) { return offer; }
  static void EnsureLegendaryCardForAccess(Game::Cards::CardAccess access, Game::Scene::Battle::CardConfigList& cards);

  // The offers still for sale, in the order they were shown.
  const std::vector<std::shared_ptr<const StoreOfferSaveData>>& Offers() const { return offers; }

 private:
  static void Pay(int price);
  StoreRenderer* _renderer = nullptr;
  // Held by address, so a sale drops exactly its own offer.
  std::vector<std::shared_ptr<const StoreOfferSaveData>> offers;
};

}  // namespace Game::Scene::Store
