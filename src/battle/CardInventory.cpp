/*
 * Holds the deck as shared records and reports edits through RaiseChange, which hands each
 * listener the whole list. The two getters differ only in whether the record is cloned before a
 * card is built on it. Both skip null records and cards the factory does not make, so the result
 * can be shorter than the deck.
 */
#include "battle/CardInventory.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardFactory.h"

namespace Game::Scene::Battle {

using Game::Cards::CardFactory;

int CardInventory::AddInventoryChangeListener(ChangeListener listener) {
  // Ids count up from 1 and are not reused, so removing with an old id does nothing.
  onInventoryChange_.emplace_back(++nextListenerId_, std::move(listener));
  return nextListenerId_;
}

void CardInventory::RemoveInventoryChangeListener(int id) {
  std::erase_if(onInventoryChange_, [id](const auto& entry) { return entry.first == id; });
}

void CardInventory::RaiseChange() {
  // Walks a copy, because a listener that adds or removes listeners would invalidate the list
  // being iterated.
  const auto snapshot = onInventoryChange_;
  for (const auto& [id, listener] : snapshot)
    if (listener) listener(CardList);
}

void CardInventory::Init(std::vector<CardDataPtr> cards) {
  CardList = std::move(cards);
  RaiseChange();
}

void CardInventory::AddCard(CardDataPtr data) {
  CardList.push_back(std::move(data));
  RaiseChange();
}

void CardInventory::AddCard(const Game::Cards::CardConfig* config) {
  if (auto data = CardFactory::CreateCardDataFromConfig(config)) AddCard(std::move(data));
}

void CardInventory::RemoveCard(const CardDataPtr& card) {
  auto it = std::find(CardList.begin(), CardList.end(), card);
  // Takes out the first match only; the listeners are told even when nothing matched.
  if (it != CardList.end()) CardList.erase(it);
  RaiseChange();
}

void CardInventory::RemoveCardsByReference(const std::vector<CardDataPtr>& cards) {
  if (cards.empty()) return;
  const auto removed = std::erase_if(CardList, [&](const CardDataPtr& held) {
    // Null entries in the deck stay, even if the request contains a null.
    return held && std::find(cards.begin(), cards.end(), held) != cards.end();
  });
  if (removed > 0) RaiseChange();
}

std::vector<std::shared_ptr<Game::Cards::Card>> CardInventory::GetCardClone() const {
  std::vector<std::shared_ptr<Game::Cards::Card>> cards;
  for (const auto& data : CardList) {
    if (!data) continue;
    if (auto card = CardFactory::CreateCard(data->Clone())) cards.push_back(std::move(card));
  }
  return cards;
}

std::vector<std::shared_ptr<Game::Cards::Card>> CardInventory::GetCard() const {
  std::vector<std::shared_ptr<Game::Cards::Card>> cards;
  for (const auto& data : CardList) {
    if (!data) continue;
    if (auto card = CardFactory::CreateCard(data)) cards.push_back(std::move(card));
  }
  return cards;
}

}  // namespace Game::Scene::Battle
