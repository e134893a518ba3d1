// What the game's console commands check before they act: the managers they
// need, each missing one reported in the log with the commands' own text.
#pragma once

namespace Game::Scene::Battle {
class BattleManager;
class CardInventory;
}  // namespace Game::Scene::Battle
namespace Game::Rogue {
class Player;
}

namespace Game::ConsoleCmds {

// The battle manager; none after logging "not in battle scene".
Game::Scene::Battle::BattleManager* BattleOrReport();
// The run's deck; none after logging "inventory is null".
Game::Scene::Battle::CardInventory* RunDeckOrReport();
// The run's player; none after logging "run manager is null".
Game::Rogue::Player* RunPlayerOrReport();
// `current + amount` where it fits an int, the nearest limit otherwise.
int ClampedSum(int current, long long amount);
// The part of `amount` that keeps `current` plus it within an int.
int FittingChange(int current, long long amount);
// Closes the console when there is one.
void CloseConsole();

}  // namespace Game::ConsoleCmds
