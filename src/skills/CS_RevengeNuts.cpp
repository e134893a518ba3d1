/*
 * Turns an ally's death into lasting defence on the card's own data, with a log line and a yellow
 * flash.
 */
#include "skills/CS_RevengeNuts.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "engine/Log.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

void CS_RevengeNuts::OnAllyKilled(KilledMessage* message) {
  // Needs the message to arrive while the dead card's driver still holds its card.
  Card* deadCard = message->deadCardDriver->GetCard();
  engine::Log::Info("复仇坚果护甲上升，因为" + deadCard->ToString() + "死亡");
  // Deaths add up: with "value" 2, a defence of 3 is set to 5, then 7.
  card->cardData->SetDefence(card->cardData->Defence() + GetVal<int>("value"));
  Effects::Shake(driver);
  Effects::Flash(driver, engine::Color(1, 0.92156863f, 0.015686275f, 1));
}

}  // namespace Game::Cards::Skill
