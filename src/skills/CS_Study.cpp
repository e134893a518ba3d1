/*
 * Shakes the card and draws one card per action; without a deck manager it still takes its frame.
 */
#include "skills/CS_Study.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "battle/DeckManager.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_Study::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  Effects::Shake(driver);
  // Awaited, so the action goes on only after the draw has finished.
  if (auto* deck = Game::Scene::Battle::DeckManager::Instance()) co_await deck->DrawCards(1);
  co_await engine::NextFrame{};
}

}  // namespace Game::Cards::Skill
