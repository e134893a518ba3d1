/*
 * Implements a card stack on a vector: pushes and pops work at its end, and the display methods
 * work on copies, so sorting for the view leaves the draw order alone.
 */
#include "battle/CardPileDisplayer.h"

#include <algorithm>

#include "battle/DeckManager.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/IItemQuery.h"
#include "framework/Service.h"

namespace Game::Scene::Battle {

void CardPileDisplayer::PushCardFromBottom(CardPtr card) {
  // Appends at the end, which is the top: after pushing A and then B, PopCard returns B.
  if (card) _cards.push_back(std::move(card));
}

CardPileDisplayer::CardPtr CardPileDisplayer::PopCard() {
  if (_cards.empty()) return nullptr;
  CardPtr top = std::move(_cards.back());
  _cards.pop_back();
  return top;
}

bool CardPileDisplayer::RemoveCard(const CardPtr& card) {
  if (!card) return false;
  auto it = std::find(_cards.begin(), _cards.end(), card);
  if (it == _cards.end()) return false;
  _cards.erase(it);
  return true;
}

void CardPileDisplayer::InitPile(const std::vector<CardPtr>* source) {
  _cards.clear();
  if (!source) return;
  for (const auto& card : *source) PushCardFromBottom(card);
}

engine::Routine CardPileDisplayer::InitPileAsync(std::vector<CardPtr> source, int batchSizePerFrame) {
  if (source.empty()) co_return;
  _cards.clear();
  // At least 1, since the modulo below would otherwise divide by zero.
  const int batch = std::max(1, batchSizePerFrame);
  // Counted from 1: a frame after every full batch.
  for (size_t i = 0; i < source.size(); ++i) {
    PushCardFromBottom(source[i]);
    // With 10 cards and a batch of 4 this waits after the 4th and the 8th card.
    if ((i + 1) % static_cast<size_t>(batch) == 0) co_await engine::NextFrame{};
  }
}

std::vector<CardPileDisplayer::CardPtr> CardPileDisplayer::DefaultDisplayOrder(const std::vector<CardPtr>& cards) const {
  std::vector<CardPtr> ordered = cards;
  DeckManager* deck = DeckManager::Instance();
  if (deck && deck->drawPile == this && Game::ITEM::PlayerHasItem(Game::ITEM::ItemType::CompoundX)) {
    // The list is bottom first, so reversed it starts with the next card to be drawn.
    std::reverse(ordered.begin(), ordered.end());
    return ordered;
  }
  // Stable, so cards of one type keep their pile order. Cards must be non-null and carry cardData.
  std::stable_sort(ordered.begin(), ordered.end(), [](const CardPtr& a, const CardPtr& b) {
    return static_cast<int>(a->cardData->CardType) < static_cast<int>(b->cardData->CardType);
  });
  return ordered;
}

void CardPileDisplayer::DisplayCardsUI() {
  ICardListView* view = Quillmoor::Service<ICardListView>::Get();
  if (!view) return;
  const std::vector<CardPtr> cards = GetCards();
  const std::vector<CardPtr> order = DefaultDisplayOrder(cards);
  // The order is captured by value, so it stays valid however late the view asks for it.
  view->Display(cards, ICardListView::SortType::Default, [order](const std::vector<CardPtr>&) { return order; });
}

}  // namespace Game::Scene::Battle
