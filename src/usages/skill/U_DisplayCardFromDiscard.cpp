/*
 * Accepts a friendly target but only waits 0.4 seconds when played.
 */
#include "usages/skill/U_DisplayCardFromDiscard.h"

#include "cards/Card.h"
#include "usages/Usage_Display.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

bool U_DisplayCardFromDiscard::IsNeededCard(Card* card) {
  // The cast gives null for a missing usage or one of another type, so both are refused like a
  // null card.
  return card && dynamic_cast<Usage_Display*>(card->Usage()) != nullptr;
}

bool U_DisplayCardFromDiscard::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_DisplayCardFromDiscard::HandleExecute() { co_await engine::WaitSeconds{0.4f}; }

}  // namespace Game::Cards::Usage
