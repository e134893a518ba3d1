/*
 * Works through one buff, "Power": being shown raises it and each action lowers it.
 */
#include "skills/CS_RenZhiPianCha.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_RenZhiPianCha::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) {
  co_await engine::WaitSeconds{0.1f};
  // With "Init" 5 and "degrade" 2 the sums run 5, 3, 1, -1; nothing here stops at zero.
  if (card) card->SkillManager()->AddCardBuff("Power", -GetVal<int>("degrade"));
  co_await engine::NextFrame{};
}

engine::Routine CS_RenZhiPianCha::OnCardDisplay(CardDriver* driver) {
  co_await engine::WaitSeconds{0.2f};
  // The state is read after the wait, so a card that has left battle by then gains nothing.
  if (card && driver && driver->cardStateType == CardStateType::Battle)
    card->SkillManager()->AddCardBuff("Power", GetVal<int>("Init"));
}

}  // namespace Game::Cards::Skill
