#include "console/SunCommands.h"

#include "battle/BattleManager.h"
#include "console/CommandGuards.h"

namespace Game::ConsoleCmds {
namespace {

// The sum is kept within an int, so a huge value typed twice cannot wrap the count.
void ChangeSun(long long amount) {
  auto* manager = BattleOrReport();
  if (!manager) return;
  manager->AddSunCount(FittingChange(manager->GetSunCount(), amount));
}

}  // namespace

void SunCommands::SunAdd(int value) { ChangeSun(value); }
void SunCommands::SunRemove(int value) { ChangeSun(-static_cast<long long>(value)); }

}  // namespace Game::ConsoleCmds
