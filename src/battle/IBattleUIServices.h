// The interface panels that battle code drives: card flights to the piles, the
// next-wave preview, the card list view, the card picker and the pick-one chooser. They live in the user interface,
// above the battle, so each is an interface here that its panel registers as a
// service while it is enabled; a missing one is skipped.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Routine.h"

namespace Game::Cards {
class Card;
}

namespace Game::Scene::Battle {

using CardPtr = std::shared_ptr<Game::Cards::Card>;

// The canvas panel of card flights. Only pictures move; no pile changes here.
class ICardTweenPanel {
 public:
  virtual ~ICardTweenPanel() = default;

  static inline const glm::vec2 DrawPilePos{30.0f, 30.0f};
  static inline const glm::vec2 DiscardPilePos{750.0f, 30.0f};
  static inline const glm::vec2 OverDrawCardStartPos{650.0f, 150.0f};
  static inline const glm::vec2 InventoryPilePos{44.0f, 350.0f};

  // How long one card's flight into a pile takes in all, from its start.
  static float GetCardEnterPileTweenTotalDuration(float startDelay) { return startDelay + 0.25f + 1.0f; }

  virtual void CardEnterPileTween(const CardPtr& card, glm::vec2 startAnchoredPos, glm::vec2 targetPos,
                                  float startDelay) = 0;
  virtual void CardEnterPileTween(const CardPtr& card, glm::vec3 startWorldPos, glm::vec2 targetPos,
                                  float startDelay) = 0;
  virtual void CardEnterPileTween(const std::vector<CardPtr>& cards, glm::vec2 targetPos) = 0;
  virtual void CardEnterPileTween(const std::vector<CardPtr>& cards, glm::vec3 startWorldPos, glm::vec2 targetPos,
                                  float startDelay) = 0;
  // Ends flyDuration + (count - 1) * 0.03 s after it starts; at once for no cards.
  virtual engine::Routine CardShuffleFlyTweenRoutine(std::vector<CardPtr> cards, glm::vec2 startPos, glm::vec2 endPos,
                                                     float flyDuration, float cardSize, float maxAlpha,
                                                     float minAlpha) = 0;
};

// The heads-up preview of the next wave: (column, card) pairs.
class INextTurnEnemyIndicator {
 public:
  virtual ~INextTurnEnemyIndicator() = default;

  virtual void SetNextTurnEnemyCards(const std::vector<std::pair<int, CardPtr>>& datas) = 0;
  virtual void Clear() = 0;
};

// The card list view; its Default sort mode uses the given resolver.
class ICardListView {
 public:
  enum class SortType { Default = 0, ByType = 1, ByRarity = 2 };
  using SortResolver = std::function<std::vector<CardPtr>(const std::vector<CardPtr>&)>;

  virtual ~ICardListView() = default;

  virtual void Display(const std::vector<CardPtr>& cards, SortType sortType, SortResolver defaultSortResolver) = 0;
};

// The one card picker: every feature that lets the player choose cards from a
// list (usages, items, the campfire and store removal, random events) opens it.
// It reports only through the callbacks, each at most once per opening.
class ICardPicker {
 public:
  using CardPtr = Game::Scene::Battle::CardPtr;
  using SortType = ICardListView::SortType;
  using Confirm = std::function<void(const std::vector<CardPtr>&)>;

  virtual ~ICardPicker() = default;
  // onConfirm gets the picks in click order; onCancel runs when the player may
  // and does close the picker, or when a newer opening supersedes this one.
  virtual void OpenForSelection(const std::vector<CardPtr>& cards, Confirm onConfirm, SortType sortType, int minSelect,
                                int maxSelect, const std::string& hint, bool allowManualCancel,
                                std::function<void()> onCancel) = 0;
  // Shown now; a caller that waits for a pick stops waiting once it is not. A
  // picker that cannot tell counts as shown, and its callbacks end the wait.
  virtual bool IsOpen() const { return true; }
};

// The pick-one chooser of the pile draw: shows a few cards and reports the one
// the player clicks.
class IDrawCardChooser {
 public:
  using OnCardSelect = std::function<void(CardPtr)>;

  virtual ~IDrawCardChooser() = default;
  virtual void ShowUI() = 0;
  virtual void Select(const std::vector<CardPtr>& cards, OnCardSelect onSelect) = 0;
  virtual void CloseUI() = 0;
};

}  // namespace Game::Scene::Battle
