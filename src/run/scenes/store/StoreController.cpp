/*
 * Fills the store with offers and keeps a save record for each one still unsold. A new store draws
 * cards and items and rolls their prices; a restored one rebuilds its offers from the records at
 * their saved prices. Both ways meet in the Display...Offer methods, which ask the renderer for an
 * item and pass RegisterOffer a handler that pays and delivers. A sale drops its record, so
 * SaveStoreState writes only what is left.
 */
#include "run/scenes/store/StoreController.h"

#include <algorithm>

#include "battle/DeckPileType.h"
#include "battle/DeckUtils.h"
#include "cards/CardConfig.h"
#include "cards/CardFactory.h"
#include "cards/MergeSO.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/CardPoolSO.h"
#include "cards/config/ConfigLoader.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "framework/ListExtensions.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "run/scenes/store/StoreItem.h"
#include "run/scenes/store/StoreRenderer.h"
#include "usages/merge/FormulaManager.h"

namespace Game::Scene::Store {

using Game::Cards::CardAccess;
using Game::Cards::CardRarity;
using Game::Rogue::RogueManager;

namespace {
// Cards asked for per draw; creatures and skills are drawn separately.
constexpr int kCardsPerRow = 3;
constexpr int kItemOffers = 3;
}  // namespace

StoreController::StoreController(StoreRenderer* renderer) : _renderer(renderer) {
  // Sale handlers and the card removal button reach the live controller through Current.
  Current = this;
  RogueManager* run = RogueManager::Instance();
  auto draw = [run](CardAccess access) {
    auto cards = run ? run->GetRandomCardDatas(access, kCardsPerRow) : std::nullopt;
    return cards ? *cards : Game::Scene::Battle::CardConfigList{};
  };
  Game::Scene::Battle::CardConfigList creatures = draw(CardAccess::Creature);
  Game::Scene::Battle::CardConfigList skills = draw(CardAccess::Skill);
  // Has to run before DisplayCards, because it swaps a card in the drawn list and the offers are
  // made from that list.
  EnsureLegendaryCardForAccess(CardAccess::Creature, creatures);
  EnsureLegendaryCardForAccess(CardAccess::Skill, skills);
  DisplayCards(creatures);
  DisplayCards(skills);
  DisplayItem(kItemOffers);
  // Saved last, when all offers are registered.
  SaveStoreState();
}

// Rolls nothing anew. A null save gives a store without offers.
StoreController::StoreController(StoreRenderer* renderer, const StoreSaveData* storeSaveData) : _renderer(renderer) {
  Current = this;
  RestoreStore(storeSaveData);
  // Writes the rebuilt list back, without any offer that could not be restored.
  SaveStoreState();
}

// A removal still running after the store is gone must not save through it.
StoreController::~StoreController() {
  // When a controller is replaced, the new one is constructed before the old one is destroyed; the
  // test keeps the old one from clearing the newer Current.
  if (Current == this) Current = nullptr;
}

int StoreController::GetCardPrice(CardRarity rarity) {
  switch (rarity) {
    // The upper bound is not reached, as the index draws in this class also rely on: a Normal card
    // costs 20 to 59.
    case CardRarity::Normal: return engine::Random::Range(20, 60);
    case CardRarity::Rare: return engine::Random::Range(60, 100);
    case CardRarity::Epic: return engine::Random::Range(100, 160);
    default: return 0;
  }
}

int StoreController::GetItemPrice(int rarity) {
  switch (rarity) {
    // Item rarities are plain numbers here: 0 costs 80 to 119, and a value outside 0 to 2 gets
    // price 0.
    case 0: return engine::Random::Range(80, 120);
    case 1: return engine::Random::Range(120, 200);
    case 2: return engine::Random::Range(200, 300);
    default: return 0;
  }
}

// Makes sure a drawn list holds at least one Epic card by putting a random one from the pool in a
// random place. The list keeps its length, and the new card cannot repeat one already drawn, since
// this point is reached only when no Epic is among them. An empty list, a missing pool or a pool
// without Epics changes nothing.
void StoreController::EnsureLegendaryCardForAccess(CardAccess access, Game::Scene::Battle::CardConfigList& cards) {
  if (cards.empty()) return;
  if (std::any_of(cards.begin(), cards.end(), [](const auto& card) { return card && card->CardRarity == CardRarity::Epic; }))
    return;
  auto pool = Game::Cards::CardPoolMgr::GetConfig(access);
  if (!pool) return;
  Game::Scene::Battle::CardConfigList epic;
  for (const auto& card : pool->cards)
    if (card && card->CardRarity == CardRarity::Epic) epic.push_back(card);
  if (epic.empty()) return;
  const int at = engine::Random::Range(0, static_cast<int>(cards.size()));
  const int pick = engine::Random::Range(0, static_cast<int>(epic.size()));
  cards[static_cast<size_t>(at)] = epic[static_cast<size_t>(pick)];
}

void StoreController::DisplayCards(const Game::Scene::Battle::CardConfigList& configs) {
  for (const auto& card : configs) {
    if (!card) continue;
    // Rolled once and then stored with the offer, so a resumed store asks the same price.
    const int price = GetCardPrice(card->CardRarity);
    DisplayCardOffer(card->CardType, price);
  }
}

void StoreController::DisplayItem(int count) {
  RogueManager* run = RogueManager::Instance();
  Game::Rogue::Player* player = run ? run->GetPlayer() : nullptr;
  if (!player || !player->ItemManager()) return;
  std::vector<Game::ITEM::ItemType> rest = player->ItemManager()->GetTheRestItem();
  // Shuffling and then taking from the front gives a random choice without repeating an entry.
  Quillmoor::ListExtensions::Shuffle(rest);
  int shown = 0;
  for (Game::ITEM::ItemType type : rest) {
    if (shown >= count) break;
    auto item = player->ItemManager()->GetShowcase(type);
    // An item type without a showcase does not use up one of the places, so a later type can fill
    // it.
    if (!item) continue;
    ++shown;
    const int price = GetItemPrice(item->rarity);
    DisplayRelicOffer(type, price);
  }
}

void StoreController::DisplayFormula(int count) {
  if (count <= 0) return;
  auto* formulas = Game::Cards::Usage::FormulaManager::Player();
  if (!formulas) return;
  auto candidates = formulas->GetLockedFormulas();
  int made = 0;
  while (!candidates.empty() && made < count) {
    const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
    auto formula = candidates[static_cast<size_t>(pick)];
    // Formulas cost half a card's price, rounded down: a Normal roll of 59 gives 29.
    const int price = GetCardPrice(formula ? formula->rarity : CardRarity::Normal) / 2;
    // Taken out of the candidates before it is shown, so the same entry cannot be drawn twice.
    candidates.erase(candidates.begin() + pick);
    if (!DisplayFormulaOffer(formula, price)) break;
    ++made;
  }
}

// Does not check the balance; OnItemClick does that before a purchase goes ahead.
void StoreController::Pay(int price) {
  RogueManager* run = RogueManager::Instance();
  if (run && run->GetPlayer()) run->GetPlayer()->data.CostMoney(price);
}

// Returns false and records nothing when the config, the renderer or the item is missing, so each
// saved offer had an item on display.
bool StoreController::DisplayCardOffer(Game::Cards::CardType cardType, int price) {
  auto config = Game::Cards::CardFactory::GetCardConfig(cardType);
  if (!config || !_renderer) return false;
  StoreItem* item = _renderer->DisplayCard(*config, price);
  if (!item) return false;
  StoreOfferSaveData offer;
  offer.offerType = StoreOfferType::Card;
  offer.cardType = cardType;
  offer.price = price;
  // The item may be gone when the handler runs; the card then starts from the origin.
  engine::Ref<StoreItem> from(item);
  RegisterOffer(item, offer, [config, price, from] {
    const glm::vec3 at = from ? from->transform().position() : glm::vec3(0.0f);
    Pay(price);
    Game::Scene::Battle::DeckUtils::AddCardToDeck(config.get(), at, Game::Scene::Battle::DeckPileType::InventoryPile, 0.0f);
  });
  return true;
}

bool StoreController::DisplayFormulaOffer(const std::shared_ptr<const Game::Cards::MergeSO>& formula, int price) {
  if (!formula || !_renderer) return false;
  StoreItem* item = _renderer->DisplayFormula(*formula, price);
  if (!item) return false;
  StoreOfferSaveData offer;
  offer.offerType = StoreOfferType::Formula;
  // The record names the formula by its three card types, and FindFormula turns them back into the
  // formula on a restore.
  offer.formulaCardA = formula->cardA;
  offer.formulaCardB = formula->cardB;
  offer.formulaCardOutput = formula->cardOutput;
  offer.price = price;
  RegisterOffer(item, offer, [formula, price] {
    Pay(price);
    if (auto* formulas = Game::Cards::Usage::FormulaManager::Player())
      formulas->UnlockFormulaByTypes(formula->cardA, formula->cardB);
  });
  return true;
}

bool StoreController::DisplayRelicOffer(Game::ITEM::ItemType itemType, int price) {
  if (!_renderer) return false;
  StoreItem* item = _renderer->DisplayRelic(itemType, price);
  if (!item) return false;
  StoreOfferSaveData offer;
  offer.offerType = StoreOfferType::Relic;
  offer.itemType = itemType;
  offer.price = price;
  RegisterOffer(item, offer, [itemType, price] {
    Pay(price);
    RogueManager* run = RogueManager::Instance();
    if (run && run->GetPlayer()) run->GetPlayer()->AddItem(itemType);
  });
  return true;
}

void StoreController::RegisterOffer(StoreItem* item, const StoreOfferSaveData& offer, std::function<void()> onSell) {
  if (!item) return;
  // The shared pointer is the offer's identity: a sale removes this very record, even if another
  // offer has the same type and price.
  auto record = std::make_shared<const StoreOfferSaveData>(offer);
  offers.push_back(record);
  // The sale ends with the offer's object; a controller gone by then only misses the bookkeeping.
  StoreController* self = this;
  item->OnSellEvent.Add([self, record, onSell = std::move(onSell)] {
    if (onSell) onSell();
    // Compares addresses only and leaves before self is used, so a handler that outlives its
    // controller does not touch it. Payment and delivery have already happened by then.
    if (Current != self) return;
    auto& list = self->offers;
    list.erase(std::remove(list.begin(), list.end(), record), list.end());
  });
}

void StoreController::OnItemClick(StoreItem* item) {
  RogueManager* run = RogueManager::Instance();
  if (!item || !run || run->GetMoney() < item->Price) return;
  engine::Ref<StoreItem> offer(item);
  item->HandleClick([offer] {
    RogueManager* live = RogueManager::Instance();
    // Checked again because the callback may run after the click, when the money may have been
    // spent or the item removed.
    if (!offer || !live || live->GetMoney() < offer->Price) return;
    offer->Buy();
  });
}

StoreSaveData StoreController::CaptureSaveData() const {
  StoreSaveData data;
  for (const auto& offer : offers)
    if (offer) data.offers.push_back(CloneOffer(*offer));
  return data;
}

void StoreController::SaveStoreState() {
  RogueManager* run = RogueManager::Instance();
  if (!run) return;
  const StoreSaveData data = CaptureSaveData();
  // The data is a local and is passed by pointer, so it is valid only during this call.
  run->SaveCurrent(Game::Scene::SceneType::Store, nullptr, nullptr, &data);
}

void StoreController::RestoreStore(const StoreSaveData* storeSaveData) {
  if (!storeSaveData) return;
  // Goes through the records in saved order, so the offers are made in the same order as before.
  for (const StoreOfferSaveData& offer : storeSaveData->offers) {
    switch (offer.offerType) {
      case StoreOfferType::Relic: DisplayRelicOffer(offer.itemType, offer.price); break;
      case StoreOfferType::Formula:
        // A formula that is no longer in the configuration is left out, and the other offers are
        // still restored.
        if (auto formula = FindFormula(offer.formulaCardA, offer.formulaCardB, offer.formulaCardOutput))
          DisplayFormulaOffer(formula, offer.price);
        break;
      case StoreOfferType::Card: DisplayCardOffer(offer.cardType, offer.price); break;
      default: break;
    }
  }
}

std::shared_ptr<const Game::Cards::MergeSO> StoreController::FindFormula(Game::Cards::CardType cardA,
                                                                         Game::Cards::CardType cardB,
                                                                         Game::Cards::CardType cardOutput) {
  const auto& list = Game::Cards::ConfigLoader::MergeSOList;
  if (!list) return nullptr;
  // The two ingredients match in either order but the output must be the same: a record of B and A
  // giving C finds the formula A and B giving C.
  for (const auto& formula : *list)
    if (formula && formula->cardOutput == cardOutput &&
        ((formula->cardA == cardA && formula->cardB == cardB) || (formula->cardA == cardB && formula->cardB == cardA)))
      return formula;
  return nullptr;
}

}  // namespace Game::Scene::Store
