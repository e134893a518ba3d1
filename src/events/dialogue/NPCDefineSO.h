// The authored definition of one opponent character (assets/NPCDefine/<name>.json):
// which NPC it is, its ordinary voice as a sound key, its special sounds by name,
// its dialogue script and the template of its figure. Read once by the loader.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "battle/NPCType.h"
#include "framework/config/AssetReader.h"

namespace engine {
class AudioClip;
struct TextAsset;
}  // namespace engine

namespace Game::Dialog {

struct NPCDefineSO {
  std::string name;  // asset name
  std::string path;  // resource path
  Game::Dialog::NPCType NPCType = Game::Dialog::NPCType::Zombie;
  std::string AudioIndex;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> SpecialAudio;
  std::shared_ptr<const engine::TextAsset> DialogAsset;  // none when the script was not found
  std::string View;                                       // template path of the figure

  // Reads the asset, reporting each wrong or unknown key with the asset's path;
  // none when it is no JSON object.
  static std::shared_ptr<NPCDefineSO> Read(const Quillmoor::AssetFile& asset);
};

}  // namespace Game::Dialog
