// Gains "value" armour whenever a card of the other side takes electric damage.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards::Skill {

class CS_ElectricRadish : public CardSkillBase {
 public:
  CardDriver* boundDriver = nullptr;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;
  void HandleCardHurtResolved(Game::Events::GameEvent::GameEventMessage::OnCardHurtResolved* message);
};

}  // namespace Game::Cards::Skill
