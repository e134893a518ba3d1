/*
 * All the work happens on placement: sun is paid after 0.2 s, the effects get 0.5 s to show, then
 * the card's death routine runs. Acting does nothing.
 */
#include "skills/CS_GoldBloom.h"

#include "cards/CardDriver.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_GoldBloom::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

engine::Routine CS_GoldBloom::OnCardDisplay(CardDriver* driver) {
  if (!driver) co_return;
  co_await engine::WaitSeconds{0.2f};
  Effects::GiveSun(GetVal<int>("Value"), driver);
  Effects::SunFlash(driver);
  Effects::Shake(driver);
  co_await engine::WaitSeconds{0.5f};
  co_await driver->OnDeadCoroutine(nullptr);
}

}  // namespace Game::Cards::Skill
