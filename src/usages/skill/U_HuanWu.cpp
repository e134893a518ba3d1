#include "usages/skill/U_HuanWu.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "usages/skill/UsageSteps.h"

namespace Game::Cards::Usage {

bool U_HuanWu::IsTargetType(Card* target) { return Steps::IsFriendCreature(target); }

engine::Routine U_HuanWu::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!Steps::Holds(target)) co_return;
  for (CardDriver* friendly : Steps::LivingFriendCreatures()) {
    Steps::AddLayers(friendly, "BufferTemp", 1);
    Steps::Flash(friendly, Steps::White);
  }
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
