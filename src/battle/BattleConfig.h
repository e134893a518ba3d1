// One authored battle. The registry lists every battle asset; this record grows
// with the battle rules (enemies by cell, waves, kind, environment, music,
// opponent). For now it holds the asset name the run and the console look up.
#pragma once
#include <memory>
#include <string>

#include "framework/config/AssetReader.h"

namespace Game::Scene::Battle {

class BattleConfig {
 public:
  std::string name;

  // None (reported) when the asset is not an object.
  static std::shared_ptr<BattleConfig> Read(const Quillmoor::AssetFile& asset);
  // Hands the reader to the configuration registry; called once at start-up.
  static void RegisterLoader();
};

}  // namespace Game::Scene::Battle
