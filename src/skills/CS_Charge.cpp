#include "skills/CS_Charge.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_Charge::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  if (!driver) co_return;
  co_await engine::WaitSeconds{0.1f};
  // Not awaited: the heal comes with the shake, as the card glows.
  engine::Routine shake = Effects::ShakeRotationY(driver, 0.4f, 15);
  driver->StartCoroutine(std::move(shake));
  driver->Heal(GetVal<int>("Value"));
}

}  // namespace Game::Cards::Skill
