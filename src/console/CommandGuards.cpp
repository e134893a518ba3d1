/*
 * Shared lookups and integer arithmetic for the commands. The lookups return non-owning pointers,
 * null after logging, so callers need only test and return.
 */
#include "console/CommandGuards.h"

#include <algorithm>
#include <limits>

#include "battle/BattleManager.h"
#include "console/SimpleConsole.h"
#include "engine/Log.h"
#include "run/RogueManager.h"

namespace Game::ConsoleCmds {

Game::Scene::Battle::BattleManager* BattleOrReport() {
  auto* manager = Game::Scene::Battle::BattleManager::Instance();
  if (!manager) engine::Log::Error("not in battle scene");
  return manager;
}

Game::Scene::Battle::CardInventory* RunDeckOrReport() {
  auto* run = Game::Rogue::RogueManager::Instance();
  // A missing run and a run without an inventory end in the same message.
  auto* inventory = run ? run->GetPlayerCardInventory() : nullptr;
  if (!inventory) engine::Log::Error("inventory is null");
  return inventory;
}

Game::Rogue::Player* RunPlayerOrReport() {
  auto* run = Game::Rogue::RogueManager::Instance();
  if (!run || !run->player) {
    engine::Log::Error("run manager is null");
    return nullptr;
  }
  return run->player.get();
}

int ClampedSum(int current, long long amount) {
  // Added in the wider type: 2147483640 plus 10 gives 2147483650, which is then cut to 2147483647.
  const long long sum = static_cast<long long>(current) + amount;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int FittingChange(int current, long long amount) {
  constexpr long long low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
  // With current 2147483640, an amount of 10 becomes 7.
  const long long change = std::clamp(amount, low - current, high - current);
  // Still needed when current is negative: at -5 the upper bound is 2147483652, more than an int
  // holds.
  return static_cast<int>(std::clamp(change, low, high));
}

void CloseConsole() {
  if (auto* console = Quillmoor::SimpleConsole::SimpleConsole::Instance()) console->CloseConsole();
}

}  // namespace Game::ConsoleCmds
