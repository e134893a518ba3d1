/*
 * Acting waits 0.2 s, shakes the card and flashes it red, adds "value" layers of "Power" to it,
 * and holds the routine 0.3 s more.
 */
#include "skills/CS_DevilMode.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_DevilMode::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  co_await engine::WaitSeconds{0.2f};
  Effects::Shake(driver);
  Effects::Flash(driver, engine::Color(1, 0, 0, 1));
  if (card) card->SkillManager()->AddCardBuff("Power", GetVal<int>("value"));
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Skill
