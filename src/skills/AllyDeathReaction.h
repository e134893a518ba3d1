// Base of the skills that react when another creature of their side dies while
// their card stands in battle: it listens to the card-killed message for as long
// as the skill is bound to a driver and hands each ally death to OnAllyKilled.
// Not created by name itself; each reaction is.
#pragma once
#include "cards/CardSkillBase.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards::Skill {

class AllyDeathReaction : public CardSkillBase {
 public:
  using KilledMessage = Game::Events::GameEvent::GameEventMessage::OnCardKilled;

  CardDriver* driver = nullptr;

  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;
  void OnPlantsKilled(KilledMessage* message);

 protected:
  virtual void OnAllyKilled(KilledMessage* message) = 0;
};

}  // namespace Game::Cards::Skill
