/*
 * Changes the attack modes of the card's CS_Attack on grant and takes the same amount back on
 * removal, while its own action only waits a frame.
 */
#include "skills/CS_ThreeAttack.h"

#include "cards/Card.h"
#include "cards/CardSkillManager.h"
#include "skills/CS_Attack.h"

namespace Game::Cards::Skill {
namespace {

void ChangeSideLanes(Card* card, int delta) {
  std::shared_ptr<CS_Attack> attack;
  // Without a CS_Attack in the skill manager, neither side lane changes.
  if (!card || !card->SkillManager() || !card->SkillManager()->TryGetSkill(attack)) return;
  attack->AddAttackMode(-1, delta);
  attack->AddAttackMode(1, delta);
}

}  // namespace

engine::Routine CS_ThreeAttack::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) {
  co_await engine::NextFrame{};
}

void CS_ThreeAttack::OnAdd() { ChangeSideLanes(card, 1); }
void CS_ThreeAttack::OnRemove() { ChangeSideLanes(card, -1); }

}  // namespace Game::Cards::Skill
