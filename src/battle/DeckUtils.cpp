/*
 * Adding a card runs in a fixed order: build the card if only a config or a type was given, store
 * it through TryAddCardToPile, then ask the ICardTweenPanel service to show it. Storing decides
 * the outcome and the panel is optional, so cards are still added when no panel is registered. The
 * overloads without a start position go through the list version, which sends one animation
 * request for the whole batch.
 */
#include "battle/DeckUtils.h"

#include <string>

#include "battle/CardInventory.h"
#include "battle/DeckManager.h"
#include "battle/IBattlePlayer.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardFactory.h"
#include "engine/Log.h"
#include "framework/Service.h"
#include "framework/config/EnumNames.h"

namespace Game::Scene::Battle {

using Game::Cards::CardFactory;

// Returns true only after the card was handed to its destination; the callers use that to decide
// what to animate. The deck manager may be null at the switch, since the inventory case does not
// need it, and the two pile cases test it themselves.
bool DeckUtils::TryAddCardToPile(const CardPtr& card, DeckPileType type) {
  if (!card) {
    engine::Log::Warning("[DeckUtils] Card is null");
    return false;
  }
  DeckManager* deck = DeckManager::Instance();
  switch (type) {
    case DeckPileType::DiscardPile:
      if (!deck || !deck->discardPile) {
        engine::Log::Error("[DeckUtils] Discard pile is not available");
        return false;
      }
      deck->discardPile->PushCardFromBottom(card);
      return true;
    case DeckPileType::DrawPile:
      if (!deck || !deck->drawPile) {
        engine::Log::Error("[DeckUtils] Draw pile is not available");
        return false;
      }
      deck->drawPile->PushCardFromBottom(card);
      return true;
    case DeckPileType::InventoryPile: {
      IBattlePlayer* player = Quillmoor::Service<IBattlePlayer>::Get();
      CardInventory* inventory = player ? player->GetPlayerCardInventory() : nullptr;
      if (!inventory) {
        engine::Log::Error("[DeckUtils] Player inventory is not available");
        return false;
      }
      // The inventory is given only the card's data, while the battle piles above are given the
      // Card object itself.
      inventory->AddCard(card->cardData);
      return true;
    }
  }
  // The switch has no default, so a value outside the enum ends up here: a type cast from 3 logs 3
  // and returns false.
  engine::Log::Error("[DeckUtils] Unsupported deck pile type: " + std::to_string(static_cast<int>(type)));
  return false;
}

glm::vec2 DeckUtils::GetPileTargetPos(DeckPileType type) {
  switch (type) {
    case DeckPileType::DiscardPile: return ICardTweenPanel::DiscardPilePos;
    case DeckPileType::DrawPile: return ICardTweenPanel::DrawPilePos;
    default: return ICardTweenPanel::InventoryPilePos;
  }
}

// A null result means the data or the card could not be created; the callers test for it and then
// add and animate nothing.
DeckUtils::CardPtr DeckUtils::MakeCard(const Game::Cards::CardConfig* config) {
  auto data = CardFactory::CreateCardDataFromConfig(config);
  if (!data) {
    engine::Log::Error("[DeckUtils] Failed to create card data from config");
    return nullptr;
  }
  return CardFactory::CreateCard(data);
}

DeckUtils::CardPtr DeckUtils::MakeCard(Game::Cards::CardType cardType) {
  auto data = CardFactory::CreateCardData(cardType);
  if (!data) {
    engine::Log::Error("[DeckUtils] Failed to create card data for " + Quillmoor::EnumToString(cardType));
    return nullptr;
  }
  return CardFactory::CreateCard(data);
}

void DeckUtils::AddCardToDeck(const CardPtr& card, const glm::vec3& startWorldPos, DeckPileType type, float wait) {
  // Storing comes first, because a picture must not fly to a pile that did not get the card.
  if (!TryAddCardToPile(card, type)) return;
  if (ICardTweenPanel* panel = Quillmoor::Service<ICardTweenPanel>::Get())
    panel->CardEnterPileTween(card, startWorldPos, GetPileTargetPos(type), wait);
}

void DeckUtils::AddCardToDeck(const Game::Cards::CardConfig* config, const glm::vec3& startWorldPos, DeckPileType type,
                              float wait) {
  if (CardPtr card = MakeCard(config)) AddCardToDeck(card, startWorldPos, type, wait);
}

void DeckUtils::AddCardToDeck(Game::Cards::CardType cardType, const glm::vec3& startWorldPos, DeckPileType type,
                              float wait) {
  if (CardPtr card = MakeCard(cardType)) AddCardToDeck(card, startWorldPos, type, wait);
}

// A null card is dropped by the list filter without a log line, whereas the overload with a start
// position warns through TryAddCardToPile.
void DeckUtils::AddCardToDeck(const CardPtr& card, DeckPileType type, float) { AddCardsToDeck({card}, type); }

void DeckUtils::AddCardToDeck(const Game::Cards::CardConfig* config, DeckPileType type, float) {
  if (CardPtr card = MakeCard(config)) AddCardsToDeck({card}, type);
}

void DeckUtils::AddCardToDeck(Game::Cards::CardType cardType, DeckPileType type, float) {
  if (CardPtr card = MakeCard(cardType)) AddCardsToDeck({card}, type);
}

// Nulls are dropped before storing and failures after it: {A, null, B} tries A and B, and the
// panel gets just those that were stored.
void DeckUtils::AddCardsToDeck(const std::vector<CardPtr>& cards, DeckPileType type) {
  const std::vector<CardPtr> valid = FilterValidCards(cards);
  if (valid.empty()) return;
  const std::vector<CardPtr> added = AddCardsToPile(valid, type);
  ICardTweenPanel* panel = Quillmoor::Service<ICardTweenPanel>::Get();
  if (panel && !added.empty()) panel->CardEnterPileTween(added, GetPileTargetPos(type));
}

void DeckUtils::AddCardsToDeck(const std::vector<CardPtr>& cards, const glm::vec3& startWorldPos, DeckPileType type) {
  const std::vector<CardPtr> valid = FilterValidCards(cards);
  if (valid.empty()) return;
  const std::vector<CardPtr> added = AddCardsToPile(valid, type);
  ICardTweenPanel* panel = Quillmoor::Service<ICardTweenPanel>::Get();
  if (panel && !added.empty()) panel->CardEnterPileTween(added, startWorldPos, GetPileTargetPos(type), 1.0f);
}

std::vector<DeckUtils::CardPtr> DeckUtils::FilterValidCards(const std::vector<CardPtr>& cards) {
  std::vector<CardPtr> valid;
  for (const auto& card : cards)
    if (card) valid.push_back(card);
  return valid;
}

// Keeps the order of the input. A card listed twice is added twice and appears twice in the
// result.
std::vector<DeckUtils::CardPtr> DeckUtils::AddCardsToPile(const std::vector<CardPtr>& cards, DeckPileType type) {
  std::vector<CardPtr> added;
  for (const auto& card : cards)
    if (TryAddCardToPile(card, type)) added.push_back(card);
  return added;
}

}  // namespace Game::Scene::Battle
