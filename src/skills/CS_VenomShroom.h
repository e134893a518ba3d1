// When an opposing creature dies with poison, three quarters of its layers pass to
// one random live card of the dead card's side, shown as "剧毒蔓延".
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards::Skill {

class CS_VenomShroom : public CardSkillBase {
 public:
  CardDriver* driver = nullptr;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;
  void OnEnemyKilled(Game::Events::GameEvent::GameEventMessage::OnCardKilled* message);
};

}  // namespace Game::Cards::Skill
