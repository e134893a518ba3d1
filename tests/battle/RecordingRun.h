// A stand-in for the run as far as the battle's win asks it: the money and the
// way on are recorded, the reward cards come from `randomCards` (none without it).
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "battle/IBattleRun.h"

namespace battletests {

class RecordingRun : public Game::Scene::Battle::IBattleRun {
 public:
  using CardConfigList = Game::Scene::Battle::CardConfigList;
  std::vector<int> money;
  std::vector<Game::Scene::Battle::BattleType> ledOn;
  Game::Scene::Battle::RewardGroups rewards;
  std::function<std::optional<CardConfigList>(Game::Cards::CardAccess, int)> randomCards;

  std::optional<CardConfigList> GetRandomCardDatas(Game::Cards::CardAccess access, int count) override {
    return randomCards ? randomCards(access, count) : std::nullopt;
  }
  void AddMoney(int value) override { money.push_back(value); }
  void DeleteSave() override {}
  void LeadOn(Game::Scene::Battle::BattleType type, const Game::Scene::Battle::RewardGroups& groups) override {
    ledOn.push_back(type);
    rewards = groups;
  }
};

}  // namespace battletests
