// Writes, deletes and reads back the run's one save slot ("saveName"). A save is
// a checkpoint written whole each time (through a temporary file that is flushed
// and renamed over the old one, so a crash at any point leaves the previous save
// whole); a dead player is never saved.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleConfig.h"
#include "battle/IBattleRun.h"
#include "framework/BaseMonoManager.h"
#include "run/save/SaveData.h"

namespace Game::Rogue {

class RogueManager;

class SaveManager : public Quillmoor::BaseMonoManager<SaveManager> {
 public:
  static constexpr const char* SaveName = "saveName";

  // What was not given is taken from the scene switcher. False when nothing was
  // written (a dead player, a failed write).
  bool SaveCurrent(RogueManager& rogueMgr, std::optional<Game::Scene::SceneType> sceneType = std::nullopt,
                   std::shared_ptr<const Game::Scene::Battle::BattleConfig> battleConfig = nullptr,
                   const Game::Scene::Battle::RewardGroups* cardOptionRewards = nullptr,
                   const StoreSaveData* storeSaveData = nullptr,
                   const std::vector<Game::Scene::SceneType>* pendingSceneChain = nullptr);
  // The record SaveCurrent would write; none without a player or for a dead one.
  static std::optional<SaveData> BuildSaveData(RogueManager& rogueMgr, std::optional<Game::Scene::SceneType> sceneType,
                                               const Game::Scene::Battle::BattleConfig* battleConfig,
                                               const Game::Scene::Battle::RewardGroups* cardOptionRewards,
                                               const StoreSaveData* storeSaveData,
                                               const std::vector<Game::Scene::SceneType>* pendingSceneChain);

  static void ClearCurrent();
  static void ClearSave() { ClearCurrent(); }
  static bool HasSave();
  // None when missing or unreadable (logged).
  static std::shared_ptr<SaveData> Load();

  // The saved battle as the type it was drawn as; none without a name or a match.
  static std::shared_ptr<const Game::Scene::Battle::BattleConfig> LoadBattleConfig(const SaveData* data);
  // Types without a card definition are left out; an emptied group stays.
  static Game::Scene::Battle::RewardGroups LoadCardOptionRewards(const SaveData* data);
  static const StoreSaveData* LoadStoreSaveData(const SaveData* data);
};

}  // namespace Game::Rogue
