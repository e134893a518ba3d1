// The run manager: the run's player, map and save. A scene singleton of the game
// scene; its registration is dropped before every scene load so that the next
// scene's manager registers itself.
#pragma once
#include <memory>

#include "framework/BaseMonoManager.h"
#include "run/Player.h"

namespace Game::Rogue {

class RogueManager : public Quillmoor::BaseMonoManager<RogueManager> {
 public:
  static constexpr const char* DeathHandle = "Death";
  static constexpr const char* MenuScene = "Menu";

  std::unique_ptr<Player> player;

  // The run's deck; none without a player or before it has one.
  Game::Scene::Battle::CardInventory* GetPlayerCardInventory() {
    return player ? player->inventory.get() : nullptr;
  }
  // Ends the run once: input held, the lose event run to its end, then the menu.
  void LoseGame();
  bool IsLost() const { return lost_; }

 private:
  bool lost_ = false;
};

}  // namespace Game::Rogue
