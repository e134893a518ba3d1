// The scissor zombie's two stances, swapped after every action: two strikes in
// its own column, then one strike in each neighbouring column. Each stance is a
// small state that adds its lanes to the card's basic attack when entered and
// takes them back when left, so the attack itself never needs to know.
#pragma once
#include <memory>
#include <string>

#include "engine/Object.h"
#include "skills/AttackVariant.h"

namespace engine {
class Sprite;
}

namespace Game::Cards::Skill {

class CS_Scissor : public AttackVariant {
 public:
  class AttackSkillState {
   public:
    AttackSkillState(std::shared_ptr<CS_Attack> attack, Card* owner, std::shared_ptr<engine::Sprite> art)
        : target(std::move(attack)), card(owner), sprite(std::move(art)) {}
    virtual ~AttackSkillState() = default;
    virtual void OnEnter() {}
    virtual void OnExit() {}

    std::shared_ptr<CS_Attack> target;
    Card* card = nullptr;
    engine::Ref<CardDriver> driver;
    // None keeps the card's own picture.
    std::shared_ptr<engine::Sprite> sprite;

   protected:
    void ShowSprite() const;
  };

  // Two strikes in the card's own column.
  class AttackStateOne : public AttackSkillState {
   public:
    using AttackSkillState::AttackSkillState;
    void OnEnter() override;
    void OnExit() override;
  };

  // One strike in each neighbouring column, none in its own.
  class AttackStateTwo : public AttackSkillState {
   public:
    using AttackSkillState::AttackSkillState;
    void OnEnter() override;
    void OnExit() override;
  };

  std::shared_ptr<CS_Attack> target;
  std::unique_ptr<AttackSkillState> stateOne;
  std::unique_ptr<AttackSkillState> stateTwo;
  AttackSkillState* currentState = nullptr;
  bool IsSwitch = false;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;
  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;

 private:
  void SwitchState(AttackSkillState* next);
};

}  // namespace Game::Cards::Skill
