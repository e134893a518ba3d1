/*
 * Display resets a counter, and each action turns that counter into the sun it pays.
 */
#include "skills/CS_SunShroom.h"

#include <algorithm>

#include "cards/CardDriver.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_SunShroom::OnCardDisplay(CardDriver*) {
  roundCounter = 0;
  return {};
}

engine::Routine CS_SunShroom::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  const int n = roundCounter;
  roundCounter = n + 1;
  // Counter values 0, 1, 2, 3 give 0, 1, 2, 2; the zero action ends before the wait and effects.
  SetVal("value", std::min(n, 2));
  const int sun = GetVal<int>("value");
  if (sun <= 0) co_return;
  co_await engine::WaitSeconds{0.1f};
  Effects::GiveSun(sun, driver);
  Effects::SunFlash(driver);
  co_await Effects::SunShake(driver);
}

}  // namespace Game::Cards::Skill
