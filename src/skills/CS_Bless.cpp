/*
 * Each run puts one "Buffer" layer on the card before the shake, then waits 0.3 seconds before the
 * action ends.
 */
#include "skills/CS_Bless.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_Bless::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  if (card) card->SkillManager()->AddCardBuff("Buffer", 1);
  Effects::Shake(driver);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Skill
