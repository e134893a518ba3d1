/*
 * Answers the battle's questions by looking up the run manager and its player on every call, so no
 * pointer to either is kept across scenes. Without a player the reads give 0 and a health write is
 * dropped.
 */
#include "run/RogueBattlePlayer.h"

#include "run/RogueManager.h"

namespace Game::Rogue {

namespace {

PlayerData* Data() {
  RogueManager* manager = RogueManager::Instance();
  return manager && manager->player ? &manager->player->data : nullptr;
}

}  // namespace

int RogueBattlePlayer::Health() const {
  PlayerData* data = Data();
  return data ? data->Health() : 0;
}

void RogueBattlePlayer::SetHealth(int value) {
  if (PlayerData* data = Data()) data->SetHealth(value);
}

int RogueBattlePlayer::MaxHealth() const {
  PlayerData* data = Data();
  return data ? data->EffectiveMaxHealth() : 0;
}

Game::Scene::Battle::CardInventory* RogueBattlePlayer::GetPlayerCardInventory() {
  RogueManager* manager = RogueManager::Instance();
  return manager ? manager->GetPlayerCardInventory() : nullptr;
}

void RogueBattlePlayer::Register() {
  // It has no state of its own, so one instance serves every run.
  static RogueBattlePlayer player;
  Game::Scene::Battle::IBattlePlayer::Finder = []() -> Game::Scene::Battle::IBattlePlayer* {
    RogueManager* manager = RogueManager::Instance();
    return manager && manager->player ? &player : nullptr;
  };
}

}  // namespace Game::Rogue
