/*
 * Acts only on the card's death; its turn action returns at once and does nothing.
 */
#include "skills/CS_RedWarmShroom.h"

#include <algorithm>

#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_RedWarmShroom::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

engine::Routine CS_RedWarmShroom::OnCardKilled(CardDriver* driver) {
  // A "value" of -5 is paid as 0.
  Effects::GiveSun(std::max(0, GetVal<int>("value")), driver);
  return {};
}

}  // namespace Game::Cards::Skill
