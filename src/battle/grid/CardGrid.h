// One cell of the lawn: its place and kind, the card standing on it, the routine
// that drops a card onto it and tells the game the card is shown, the named
// marks that hear cards arrive and leave, the targeting outline and attack-range
// marker, and an optional cover. A card's cell binding is kept on both sides
// (CurrentCard here, TargetGrid on the card); only the placing routine and
// RemoveCard change both.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/grid/GridCover.h"
#include "battle/grid/GridMark.h"
#include "cards/GridType.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/OnCardDisplayPlacementType.h"

namespace engine {
class GameObject;
class SpriteRenderer;
namespace anim {
class Animator;
}
}  // namespace engine

namespace Game::Cards {
class CardDriver;
}

namespace Game::Scene::Battle {

class GridCoverView;

class CardGrid : public engine::Behaviour {
 public:
  using CardDriver = Game::Cards::CardDriver;
  using PlacementType = Events::GameEvent::OnCardDisplayPlacementType;
  using MarkAction = std::function<void(CardDriver*)>;

  // Height the dropped card starts from, and its tilt before it settles.
  static constexpr float DropHeight = 0.1f;

  int Row = 0;
  int Col = 0;
  engine::SpriteRenderer* outline = nullptr;
  engine::GameObject* attackRange = nullptr;
  Game::Cards::GridType gridType = Game::Cards::GridType::UnPlantable;
  bool IsWaterEffectEnabled = false;
  engine::Ref<CardDriver> CurrentCard;
  engine::anim::Animator* outlineAnimator = nullptr;
  GridCoverView* gridCoverRenderer = nullptr;
  // Visited in the order the marks were added.
  std::vector<std::pair<std::string, GridMark>> CardMarks;
  static inline bool hasTriggeredGraffitiDialogThisBattle = false;

  bool IsEmpty() const { return !CurrentCard; }
  CardDriver* GetCardDriver() const { return CurrentCard.Get(); }

  void SetCard(CardDriver* cardDriver, bool IsImmediately, bool triggerOnCardDisplayEvent, PlacementType placementType);
  engine::Routine SetCardCouroutine(CardDriver* cardDriver, bool IsImmediately, bool triggerOnCardDisplayEvent,
                                    PlacementType placementType);
  void RemoveCard();
  void OnCardChange(CardDriver* oldCard, CardDriver* newCard);
  void AddGridMark(const std::string& markName, MarkAction OnAdd, MarkAction OnRemove);
  void RemoveGridMark(const std::string& markName);

  void SetCover(GridCoverType coverType);
  void SetCover(const GridCover& gridCover);
  void ShowLine(bool IsActive);
  void ChangeLineColor(const engine::Color& color);
  void SetLineAnimation(const std::string& animationName);
  void ShowAttackRange(bool IsActive, int direction);

  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleBattleInit(EventDefine_Game::OnBattleInit*);
};

}  // namespace Game::Scene::Battle
