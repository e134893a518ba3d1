// Base of a skill card played on the whole board rather than on one target:
// while aimed, every empty cell shows its line, and a play counts once the
// played card has been carried far enough to the side. No card uses it yet;
// where the carry would start is not recorded, so it is measured from the
// world origin.
#pragma once
#include <glm/glm.hpp>

#include "cards/CardUsage.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "framework/input/RayDetector.h"
#include "usages/UsageMarks.h"

class UBase_HandleAll : public Game::Cards::Usage::CardUsage {
 public:
  using Card = Game::Cards::Card;
  using CardGrid = Game::Scene::Battle::CardGrid;
  // How far along x the played card must stand past its origin.
  static constexpr float PlayDistance = 0.2f;

  Quillmoor::RayDetector gridDetector;
  engine::Ref<CardGrid> targetGrid;
  glm::vec3 originPos{0.0f};
  engine::Color unSelectedColor = Game::Cards::Usage::Marks::Unselected;
  engine::Color SelectedColor = Game::Cards::Usage::Marks::Selected;
  engine::Color HighLightColor = Game::Cards::Usage::Marks::HighLight;

  void OnEnterSelect() override;
  engine::Routine ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd) override;
  void OnSelectUpdate() override;
  void OnExit() override;
  void OnGridEnter(engine::GameObject* target) override;
  void OnGridExit(engine::GameObject* target) override;

  virtual engine::Routine StartExecute();
  virtual engine::Routine HandleExecute() = 0;
  virtual bool IsTargetType(Card* target) = 0;
  bool IsTargetGrid(CardGrid* grid) const;
};
