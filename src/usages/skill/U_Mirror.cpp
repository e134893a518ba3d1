#include "usages/skill/U_Mirror.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_Mirror::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_Mirror::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  CardData& data = *target->GetCard()->cardData;
  data.SetDefence(data.Health() + data.Defence());
  Steps::AddLayers(target, MarkerBuff, 1);
  Steps::Shake(target);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
