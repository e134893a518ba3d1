// Gains "value" armour whenever a creature of its side dies.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards::Skill {

class CS_RevengeNuts : public CardSkillBase {
 public:
  CardDriver* driver = nullptr;

  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;
  void OnPlantsKilled(Game::Events::GameEvent::GameEventMessage::OnCardKilled* message);
};

}  // namespace Game::Cards::Skill
