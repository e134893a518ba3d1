#include "usages/skill/U_Buffer.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_Buffer::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_Buffer::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  Steps::AddLayers(target, "Buffer", 1);
  Steps::Flash(target, Steps::White);
  Steps::Shake(target);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
