/*
 * Hooks the card's hurt event when granted and unhooks the same binding on removal, so each hurt
 * event in between pays sun; the attack data is not read.
 */
#include "skills/CS_SunNuts.h"

#include "cards/Card.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

void CS_SunNuts::OnAdd() {
  if (card) card->OnHurt().AddListener(Quillmoor::Bind<&CS_SunNuts::BeforeHurt>(this), 0);
}

void CS_SunNuts::OnRemove() {
  if (card) card->OnHurt().RemoveListener(Quillmoor::Bind<&CS_SunNuts::BeforeHurt>(this));
}

engine::Routine CS_SunNuts::BeforeHurt(std::shared_ptr<AttackData>, CardDriver* driver) {
  Effects::GiveSun(GetVal<int>("value"), driver);
  return {};
}

}  // namespace Game::Cards::Skill
