// The card merge (scene type Merge), opened by random events: a creature card of
// the deck into slot A, a card that merges with it into slot B, and on
// confirming the two leave the deck and their merged card joins it; a moment
// later the run goes back to the map. A right click while slot B is chosen
// starts the choice again from the deck. When no two cards of the deck merge
// the scene offers its way back.
#pragma once
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/scene/SceneBase.h"

namespace engine {
class VirtualCamera;
}
namespace Game::Cards {
class Card;
}
namespace Game::UI {
class CardForDisplay;
}

namespace Game::Scene {

class CardDisplayer;
class CardSlot;

class SceneMerge : public SceneBase {
 public:
  static constexpr int LiveCameraPriority = 100;
  static constexpr float ReturnTweenDuration = 0.3f;
  static constexpr float LeaveAfterSeconds = 1.0f;
  static constexpr const char* FirstCardTip = "Select Card 1";
  static constexpr const char* SecondCardTip = "Select Card 2";
  static constexpr const char* TwoCardsTip = "Please select two cards to merge.";
  static constexpr const char* CannotMergeTip = "These two cannot be merged. Please choose again.";

  engine::Ref<engine::VirtualCamera> VCamera;
  engine::Ref<CardDisplayer> displayer;
  engine::Ref<CardSlot> slotA;
  engine::Ref<CardSlot> slotB;
  engine::Ref<engine::GameObject> slotResult;
  engine::Ref<CardSlot> CurrentSelectedSlot;
  // Shown only while no two cards of the deck merge.
  engine::Ref<engine::GameObject> leaveButton;
  bool IsConfirmed = false;

  engine::Routine OnBeginEnter() override { co_return; }
  void OnEnter() override;
  engine::Routine OnBeginExit() override;
  void OnExit() override {}
  void Update() override;

  void ShowSlotACandidates();
  void ShowSlotBCandidates();
  void OnCardSelect(Game::UI::CardForDisplay* card);
  // Both held cards go and the choice starts again from the deck's creatures.
  void ResetChoice();
  void Confirm();
  void Leave();
  // No creature of the deck merges with another card of it.
  bool CanLeave() const;

 private:
  void SelectSlot(CardSlot* slot);
  static std::vector<std::shared_ptr<Game::Cards::Card>> DeckCards();
  bool left_ = false;
};

}  // namespace Game::Scene
