// The hand close-up. A picked hand card waits at the ready spot while its usage
// marks and aims at targets; a left click on a cell plays it, a click elsewhere
// or a right click puts it back where it was in the hand. Without a picked card
// the player may drag board cards or pick another hand card.
#pragma once
#include "battle/states/BattleStateCamera.h"
#include "engine/Object.h"
#include "framework/fsm/MonoBaseState.h"
#include "framework/input/RayDetector.h"

namespace engine {
class Transform;
}
namespace Game::Cards {
class CardDriver;
namespace Usage {
class CardUsage;
}
}  // namespace Game::Cards

namespace Game::Scene::Battle {

class AttackRangeRender;
class CardDraggerMgr;

class StateDisplay : public Quillmoor::FSM::MonoBaseState {
 public:
  // A click this soon after picking is the pick's own click still echoing.
  static constexpr float ClickCoolDownSeconds = 0.2f;

  CardDraggerMgr* dragMgr = nullptr;
  engine::Ref<AttackRangeRender> rangeRender;
  engine::Ref<engine::VirtualCamera> Camera1;
  engine::Ref<engine::VirtualCamera> Camera2;
  engine::Ref<Game::Cards::CardDriver> target;
  int savedHandIndex = 0;
  engine::Transform* CardReadyPosition = nullptr;
  float EnterCoolDown = 0.0f;
  float CardEnterDuration = 0.4f;
  Quillmoor::RayDetector detector;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit(Quillmoor::FSM::MonoBaseState* nextState) override;

  void Set(Game::Cards::CardDriver* card);
  void CancelCurrentUsageAndReturnToHand();
  void SetCardPosBack();
  static bool ShouldReturnCurrentUsageToHand(Game::Cards::Usage::CardUsage* usage);

 private:
  void HandleInput();
  void UpdatePicked(Game::Cards::CardDriver& picked);
  void UpdateUnpicked();
  void OnPlayEnd(Game::Cards::Usage::CardUsage* usage, bool success);
  Game::Cards::Usage::CardUsage* PickedUsage() const;
  // Raised while a play of the picked card runs, so a second click cannot start another.
  bool playing_ = false;
};

}  // namespace Game::Scene::Battle
