// The run manager: the run's player, map and save. A scene singleton of the game
// scene; its registration is dropped before every scene load so that the next
// scene's manager registers itself. While enabled it is what the battle asks
// of the run (IBattleRun).
#pragma once
#include <memory>

#include "battle/IBattleRun.h"
#include "framework/BaseMonoManager.h"
#include "run/Player.h"

namespace Game::Rogue {

class RogueManager : public Quillmoor::BaseMonoManager<RogueManager>, public Game::Scene::Battle::IBattleRun {
 public:
  static constexpr const char* DeathHandle = "Death";
  static constexpr const char* MenuScene = "Menu";
  static constexpr const char* GameScene = "Main";

  std::unique_ptr<Player> player;

  void OnEnable() override;
  void OnDisable() override;

  // A new player with the starting health and deck of the initial player data,
  // until the run builds its own from the map and the save.
  void StartWithInitialPlayer();

  // The run's deck; none without a player or before it has one.
  Game::Scene::Battle::CardInventory* GetPlayerCardInventory() {
    return player ? player->inventory.get() : nullptr;
  }
  // Ends the run once: input held, the lose event run to its end, then the menu.
  void LoseGame();
  bool IsLost() const { return lost_; }

  // Until the run has its map, card choice and save: cards drawn at random from
  // the pool of the access, money only logged, no save to delete; a won battle
  // leads through the scene switcher to the card choice (an elite's through the chest).
  std::optional<Game::Scene::Battle::CardConfigList> GetRandomCardDatas(Game::Cards::CardAccess access,
                                                                       int count) override;
  void AddMoney(int value) override;
  void DeleteSave() override {}
  void LeadOn(Game::Scene::Battle::BattleType type, const Game::Scene::Battle::RewardGroups& rewards) override;

 private:
  bool lost_ = false;
};

}  // namespace Game::Rogue
