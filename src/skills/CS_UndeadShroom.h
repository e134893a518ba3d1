// Draws a card whenever another creature of its side dies.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards::Skill {

class CS_UndeadShroom : public CardSkillBase {
 public:
  CardDriver* driver = nullptr;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;
  void OnPlantsKilled(Game::Events::GameEvent::GameEventMessage::OnCardKilled* message);
};

}  // namespace Game::Cards::Skill
