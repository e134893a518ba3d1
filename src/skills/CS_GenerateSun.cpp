/*
 * Acting waits 0.1 s, pays the sun at the card, flashes it, and ends when the shake is over.
 */
#include "skills/CS_GenerateSun.h"

#include "cards/CardDriver.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_GenerateSun::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  co_await engine::WaitSeconds{0.1f};
  Effects::GiveSun(GetVal<int>(attributeName), driver);
  Effects::SunFlash(driver);
  co_await Effects::SunShake(driver);
}

}  // namespace Game::Cards::Skill
