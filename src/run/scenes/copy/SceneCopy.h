// The card copy (scene type CardCopy), opened by random events: the deck's cards
// in the picker, one of them put into the slot, and on confirming a copy of its
// record joins the deck; after the copy animation the run goes back to the map.
// With an empty deck the scene offers its way back at once.
#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/scene/SceneBase.h"

namespace engine {
class VirtualCamera;
namespace anim {
class Timeline;
}
}  // namespace engine
namespace Game::UI {
class CardForDisplay;
}

namespace Game::Scene {

class CardDisplayer;
class CardSlot;

class SceneCopy : public SceneBase {
 public:
  static constexpr int LiveCameraPriority = 100;
  static constexpr float ReturnTweenDuration = 0.3f;
  static constexpr float LeaveAfterSeconds = 3.2f;
  static constexpr const char* PickTip = "选择一张卡牌进行复制";
  static constexpr const char* EmptySlotTip = "请选择卡牌";

  engine::Ref<engine::VirtualCamera> VCamera;
  engine::Ref<CardDisplayer> displayer;
  engine::Ref<CardSlot> slot;
  engine::Ref<engine::anim::Timeline> timelineDirector;
  engine::Ref<Game::UI::CardForDisplay> card1;
  engine::Ref<Game::UI::CardForDisplay> card2;
  // Shown only while nothing can be picked.
  engine::Ref<engine::GameObject> leaveButton;
  bool IsConfirmed = false;

  engine::Routine OnBeginEnter() override { co_return; }
  void OnEnter() override;
  engine::Routine OnBeginExit() override;
  void OnExit() override {}

  void OnCardClick(Game::UI::CardForDisplay* card);
  void Confirm();
  // Back to the map without a copy; only while nothing can be picked.
  void Leave();
  bool CanLeave() const;

 private:
  bool left_ = false;
};

}  // namespace Game::Scene
