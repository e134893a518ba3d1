/*
 * Adds the poison first, then plays a shake and a flash and pauses briefly.
 */
#include "skills/CS_PoisonAccumulate.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_PoisonAccumulate::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  if (!card) co_return;
  // The buff needs only the card, so it is added even when driver is null.
  card->SkillManager()->AddCardBuff("Venom", GetVal<int>("value"));
  Effects::Shake(driver);
  if (driver) driver->FlashView(engine::Color(1, 1, 1, 1), 0.1f, 0.2f, 0.2f);
  co_await engine::WaitSeconds{0.4f};
}

}  // namespace Game::Cards::Skill
