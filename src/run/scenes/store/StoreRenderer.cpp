/*
 * Builds offers from templates, seats them in slots and keeps the list that price colouring walks.
 * The three Display methods share one sequence: Make checks for a slot and creates the object, the
 * offer is priced and filled, then it is seated and registered. A sale removes its offer from the
 * list, and offers destroyed in another way are swept out before the list is read.
 */
#include "run/scenes/store/StoreRenderer.h"

#include <algorithm>

#include "cards/CardFactory.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "run/RogueManager.h"
#include "run/scenes/store/StoreItem.h"

namespace Game::Scene::Store {

// List order decides which place fills first: with the first of three slots taken, the second is
// returned. Unset slots are skipped.
StoreItemSlot* StoreRenderer::GetAvaiableSlot(const std::vector<engine::Ref<StoreItemSlot>>& slots) {
  for (const auto& slot : slots)
    if (slot && slot->IsEmpty()) return slot.Get();
  return nullptr;
}

template <class Offer>
Offer* StoreRenderer::Make(const engine::Template* prefab, const std::vector<engine::Ref<StoreItemSlot>>& slots) {
  // This only proves that a slot is free and does not reserve it. The slot counts as empty until
  // PutItem.
  StoreItemSlot* slot = GetAvaiableSlot(slots);
  if (!slot || !prefab) return nullptr;
  engine::GameObject* object = engine::Instantiate(*prefab, &transform());
  Offer* offer = object ? object->GetComponent<Offer>() : nullptr;
  if (!offer) {
    // A template without the wanted component would otherwise leave a stray object on the table.
    if (object) engine::Destroy(object);
    return nullptr;
  }
  return offer;
}

StoreItem* StoreRenderer::DisplayCard(const Game::Cards::CardConfig& config, int price) {
  auto* offer = Make<StoreItemCard>(StoreCardPrefab, CardAlternativePos);
  if (!offer) return nullptr;
  offer->Init(price);
  offer->InitCard(Game::Cards::CardFactory::CreateCard(config));
  // Finds the same slot that Make saw, which holds only while nothing is seated in this row
  // between the two calls.
  GetAvaiableSlot(CardAlternativePos)->PutItem(*offer);
  RegisterItem(*offer);
  return offer;
}

StoreItem* StoreRenderer::DisplayFormula(const Game::Cards::MergeSO& formula, int price) {
  auto* offer = Make<StoreItemFormula>(StoreMergeFormulaPrefab, FormulaAlternativePos);
  if (!offer) return nullptr;
  offer->Init(price);
  offer->Init(formula);
  GetAvaiableSlot(FormulaAlternativePos)->PutItem(*offer);
  RegisterItem(*offer);
  return offer;
}

StoreItem* StoreRenderer::DisplayRelic(Game::ITEM::ItemType itemType, int price) {
  auto* offer = Make<StoreItemRelic>(StoreItemPrefab, RelicAlternativePos);
  if (!offer) return nullptr;
  offer->Init(price);
  offer->InitItem(itemType);
  GetAvaiableSlot(RelicAlternativePos)->PutItem(*offer);
  RegisterItem(*offer);
  return offer;
}

void StoreRenderer::RegisterItem(StoreItem& item) {
  items.emplace_back(&item);
  engine::Ref<StoreRenderer> self(this);
  engine::Ref<StoreItem> placed(&item);
  item.OnSellEvent.Add([self, placed] {
    if (!self) return;
    auto& list = self->items;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& live) { return live.Get() == placed.Get(); }),
               list.end());
  });
}

void StoreRenderer::DropDestroyed() {
  items.erase(std::remove_if(items.begin(), items.end(), [](const auto& item) { return !item; }), items.end());
}

void StoreRenderer::CheckText() {
  const auto* run = Game::Rogue::RogueManager::Instance();
  if (!run) return;
  const int money = run->GetMoney();
  // The loop below uses the references unchecked, so dead ones must go first.
  DropDestroyed();
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    (*it)->ChangePriceTextColor(money >= (*it)->Price ? AffordableColor : UnaffordableColor);
}

void StoreRenderer::OnDisable() { DropDestroyed(); }

// Destroys the offers without raising OnSellEvent, so clearing the table does not count as a sale.
void StoreRenderer::Clear() {
  for (auto& item : items)
    if (item) engine::Destroy(item->gameObject());
  items.clear();
}

}  // namespace Game::Scene::Store
