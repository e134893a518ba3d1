// The lake (scene type Lake): a creature card of the deck that has not been to a
// lake goes into the slot, and one of three random skills of the upgrade list
// becomes its own for the rest of the run (passed on when it is merged). After
// the ceremony the run goes back to the map. When no card can take a skill the
// scene offers its way back.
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
class CardSkillSO;
}  // namespace Game::Cards
namespace Game::UI {
class CardForDisplay;
}

namespace Game::Scene {

class CardDisplayer;
class CardSlot;
class UpgradeOptionUI;

// A component of the lake's pieces with no behaviour.
class AnimController : public engine::Behaviour {};

class SceneFire : public SceneBase {
 public:
  static constexpr int LiveCameraPriority = 100;
  static constexpr float ReturnTweenDuration = 0.3f;
  static constexpr int OfferedSkills = 3;
  static constexpr float SkillAfterSeconds = 7.0f;
  static constexpr float LeaveAfterSeconds = 12.0f;
  static constexpr const char* PickTip = "选择一个卡牌，赋予新的印记";
  static constexpr const char* EmptySlotTip = "请选择卡牌";

  engine::Ref<engine::VirtualCamera> VCamera;
  engine::Ref<CardDisplayer> displayer;
  engine::Ref<CardSlot> slot;
  engine::Ref<UpgradeOptionUI> optionUI;
  engine::Ref<engine::GameObject> timeLine;
  std::vector<std::shared_ptr<Game::Cards::CardSkillSO>> soList;
  // Shown only while no card can take one of the offered skills.
  engine::Ref<engine::GameObject> leaveButton;
  bool IsOver = false;

  engine::Routine OnBeginEnter() override { co_return; }
  void OnEnter() override;
  engine::Routine OnBeginExit() override;
  void OnExit() override {}

  void OnCardClick(Game::UI::CardForDisplay* card);
  void Confirm();
  void ChooseSkill(std::shared_ptr<Game::Cards::CardSkillSO> skill);
  void Leave();
  bool CanLeave() const;
  // The deck's creature cards that have not been to a lake.
  static std::vector<std::shared_ptr<Game::Cards::Card>> Candidates();

 private:
  bool left_ = false;
};

}  // namespace Game::Scene
