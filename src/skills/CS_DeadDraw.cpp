/*
 * Ties a card draw to the card's death event: the listener is hooked when the skill is added and
 * unhooked when it is removed.
 */
#include "skills/CS_DeadDraw.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "battle/DeckManager.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

void CS_DeadDraw::OnAdd() {
  if (card) card->OnDead().AddListener(Quillmoor::Bind<&CS_DeadDraw::OnDead>(this));
}

void CS_DeadDraw::OnRemove() {
  if (card) card->OnDead().RemoveListener(Quillmoor::Bind<&CS_DeadDraw::OnDead>(this));
}

engine::Routine CS_DeadDraw::OnDead(std::shared_ptr<AttackData>, CardDriver*) {
  // Read at the moment of death; without a deck instance nothing is drawn.
  const int count = GetVal<int>("DrawCount");
  if (auto* deck = Game::Scene::Battle::DeckManager::Instance()) co_await deck->DrawCards(count);
}

}  // namespace Game::Cards::Skill
