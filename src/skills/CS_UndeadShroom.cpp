/*
 * Answers a death reported through AllyDeathReaction with effects on its own driver and one drawn
 * card; its own action does nothing.
 */
#include "skills/CS_UndeadShroom.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "battle/DeckManager.h"
#include "engine/Log.h"
#include "framework/GameManager.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_UndeadShroom::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

void CS_UndeadShroom::OnAllyKilled(KilledMessage* message) {
  // The card's own death draws nothing.
  if (message->deadCardDriver == driver) return;
  auto* deck = Game::Scene::Battle::DeckManager::Instance();
  auto* host = Quillmoor::GameManager::Instance();
  // Checked before the effects, so they do not play when no draw can be started.
  if (!deck || !host) return;
  Effects::Shake(driver);
  Effects::Flash(driver, engine::Color(1, 1, 1, 1));
  Effects::ShowText(driver, "归塚", "#ffffff");
  // On the game manager: the draw outlives this card if it dies meanwhile.
  host->StartCoroutine(deck->DrawCards(1));
}

}  // namespace Game::Cards::Skill
