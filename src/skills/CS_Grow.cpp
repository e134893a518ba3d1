#include "skills/CS_Grow.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_Grow::OnCardDisplay(CardDriver*) {
  delayCounter = GetVal<int>("Delay");
  IsGrownUp = false;
  return {};
}

engine::Routine CS_Grow::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  delayCounter -= 1;
  if (delayCounter > 0 || IsGrownUp || !card) return {};
  IsGrownUp = true;
  const std::string newSkill = GetVal<std::string>("NewSkill");
  Buff::CardSkillManager* manager = card->SkillManager();
  if (!newSkill.empty()) manager->AddCardSkill(newSkill, false);
  Effects::Shake(driver);
  Effects::Flash(driver, engine::Color(1, 1, 1, 1));
  // Last: this removal may end the skill object itself.
  manager->RemoveSkill(typeid(CS_Grow));
  return {};
}

}  // namespace Game::Cards::Skill
