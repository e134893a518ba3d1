// One authored battle: its kind, its opponent, the enemies standing on the grid
// at the start, the enemies of each turn's wave, its ground and music, and the
// extra components it brings to the battle scene. Loaded into the registry from
// "BattleConfig"; the run picks them from its pools and the console by name.
// A battle authored as a boss fight is read as a BossBattleConfig, which adds
// nothing and plays the same.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEnvironmentSO.h"
#include "battle/BattleType.h"
#include "battle/NPCType.h"
#include "cards/CardType.h"
#include "framework/config/AssetReader.h"

namespace Game::Scene::Battle {

class BattleConfig {
 public:
  BattleConfig() = default;
  BattleConfig(const BattleConfig&) = default;
  BattleConfig& operator=(const BattleConfig&) = default;
  virtual ~BattleConfig() = default;

  struct CardSet {
    int col = 0;
    Game::Cards::CardType type = Game::Cards::CardType::NULL_;
  };
  struct Turn {
    std::vector<CardSet> CardSetList;
  };
  struct AcurateCardSet {
    int row = 0;
    int col = 0;
    Game::Cards::CardType cardType = Game::Cards::CardType::NULL_;
  };

  std::string name;
  // The run's battle picker writes the node's kind here.
  BattleType battleType = BattleType::Normal;
  Game::Dialog::NPCType OpoonentType = Game::Dialog::NPCType::Zombie;
  std::vector<AcurateCardSet> initialCardConfig;
  std::vector<Turn> turnList;
  std::shared_ptr<const BattleEnvironmentSO> EnvironmentSO;
  bool OverrideMusic = false;
  std::string OverrideMusicClip;  // sound resource path; empty for none
  // Component class names to attach to the battle scene while this battle runs.
  std::vector<std::string> AdditionalBattleSceneScriptList;

  // A copy of the same class, for picks that change the copy's kind.
  virtual std::shared_ptr<BattleConfig> Copy() const { return std::make_shared<BattleConfig>(*this); }

  // None (reported) when the asset is not an object. A fresh record each time;
  // an asset read before without a report is not read again while it and the
  // grid of its ground stay the same.
  static std::shared_ptr<BattleConfig> Read(const Quillmoor::AssetFile& asset);
  // Hands the reader to the configuration registry; called once at start-up.
  static void RegisterLoader();
};

class BossBattleConfig final : public BattleConfig {
 public:
  std::shared_ptr<BattleConfig> Copy() const override { return std::make_shared<BossBattleConfig>(*this); }
};

}  // namespace Game::Scene::Battle
