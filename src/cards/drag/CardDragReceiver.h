// Lets the player pick up a friendly card standing on the battle grid and drop
// it on a cell. Dropped on a card it merges with, the board-merge usage merges
// the two; otherwise a card that can move is played again through its own usage,
// which moves it, and a card that cannot springs back. While carried, the cells
// it passes over are reported to the usages, which mark partners and targets.
// The merge usage lives with the usages above the cards and is made by its
// class name; cells are asked of the board, merges of the formula book.
#pragma once
#include <memory>

#include "cards/CardUsage.h"
#include "cards/ICardBoard.h"
#include "cards/drag/CardDragReceiverBase.h"
#include "framework/input/RayDetector.h"

namespace Game::Cards {

class CardDragReceiver : public CardDragReceiverBase {
 public:
  static constexpr const char* MergeUsageClass = "Game.Cards.Usage.Usage_Merge";
  static constexpr const char* MoveableSkillClass = "Game.Cards.Skill.CS_Moveable";
  static constexpr const char* GridLayer = "Grid";
  static constexpr const char* BeginSound = "draw2";

  float animationStrength = 1.0f;
  // The hover detector of the cells under the pointer.
  Quillmoor::RayDetector detector;

  bool IsBattleMode() const;
  // The merge usage, made on first use and kept for the component's life; none
  // only when its class is not registered.
  Usage::CardUsage* Usage_merge();
  Usage::CardUsage* Usage_dam() const;
  // The merge usage for a card in battle that cannot move, else the card's own.
  Usage::CardUsage* currentUsage();

  bool IsDraggable() override;
  void OnBeginDrag() override;
  void OnDrag() override;
  void OnEndDrag() override;

  void HandleGridEnter(engine::GameObject* object);
  void HandleGridExit(engine::GameObject* object);
  Usage::CardUsage* ResolveUsageAtTargetGrid(CardGrid* cell);
  void OnUsageExecuteOver(bool IsSuccess);
  glm::quat CalculateRotation(const glm::vec3& velocity) const {
    return CardDragReceiverBase::CalculateRotation(velocity, animationStrength);
  }

  void OnDestroy() override;

 private:
  std::unique_ptr<Usage::CardUsage> usage_merge;
};

}  // namespace Game::Cards
