/*
 * Counts the card's actions down from "Delay" and then trades this skill for the one named by
 * "NewSkill". Placement starts the countdown and shows the waiting picture, so it must come before
 * the first action.
 */
#include "skills/CS_Grow.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

#include "cards/view/CardViewUtils.h"
#include "cards/view/ICardView.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

void CS_Grow::SetArt(CardDriver* driver, const std::string& key) const {
  if (!driver || !driver->CardView) return;
  // An empty path keeps the card's own picture.
  if (auto sprite = CardViewUtils::LoadSprite(GetVal<std::string>(key), CardViewUtils::CardPixelsPerUnit))
    driver->CardView->SetCardArt(sprite);
}

engine::Routine CS_Grow::OnCardDisplay(CardDriver* driver) {
  SetArt(driver, "ReadySprite");
  delayCounter = GetVal<int>("Delay");
  IsGrownUp = false;
  return {};
}

engine::Routine CS_Grow::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  // With "Delay" 2 the first action leaves 1 and returns, and the second reaches 0 and grows. A
  // "Delay" of 1 or less grows on the first action.
  delayCounter -= 1;
  if (delayCounter > 0 || IsGrownUp || !card) return {};
  IsGrownUp = true;
  SetArt(driver, "AfterSprite");
  const std::string newSkill = GetVal<std::string>("NewSkill");
  Buff::CardSkillManager* manager = card->SkillManager();
  // An empty name adds no skill, yet the card still counts as grown.
  if (!newSkill.empty()) manager->AddCardSkill(newSkill, false);
  Effects::Shake(driver);
  Effects::Flash(driver, engine::Color(1, 1, 1, 1));
  // Last: this removal may end the skill object itself.
  manager->RemoveSkill(typeid(CS_Grow));
  return {};
}

}  // namespace Game::Cards::Skill
