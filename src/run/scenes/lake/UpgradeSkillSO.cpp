/*
 * Reads the list of skill names from its asset and turns each known name into a loaded skill, in
 * the order written. A name listed twice is kept twice.
 */
#include "run/scenes/lake/UpgradeSkillSO.h"

#include "cards/config/CardSkillSO.h"
#include "cards/config/ConfigLoader.h"
#include "engine/Log.h"
#include "framework/config/AssetReader.h"

namespace Game::Scene {

std::shared_ptr<UpgradeSkillSO> UpgradeSkillSO::Load() {
  auto asset = Quillmoor::LoadAssetFile("UpgradeSkillSO", ResourcePath);
  if (!asset) return nullptr;
  if (!asset->json.is_object()) {
    engine::Log::Error(std::string("[UpgradeSkillSO] ") + ResourcePath + " is not an object");
    return nullptr;
  }
  auto list = std::make_shared<UpgradeSkillSO>();
  const auto found = asset->json.find("skills");
  // Without a "skills" array the result is an empty list and not null; in SceneFire both leave the
  // offer empty, which lets the player leave.
  if (found == asset->json.end() || !found->is_array()) return list;
  for (const auto& entry : *found) {
    if (!entry.is_string()) continue;
    const std::string name = entry.get<std::string>();
    if (auto skill = Game::Cards::ConfigLoader::FindSkillAsset(name)) list->skills.push_back(skill);
    else engine::Log::Error("[UpgradeSkillSO] no skill asset named \"" + name + "\"");
  }
  return list;
}

}  // namespace Game::Scene
