/*
 * Fills an NPCDefineSO from one JSON asset. The kind is the one field it insists on: without a
 * readable NPCType the result is null. A bad script path or sound is reported and left out, and
 * the rest of the definition still loads.
 */
#include "events/dialogue/NPCDefineSO.h"

#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/audio/AudioClip.h"

namespace Game::Dialog {

std::shared_ptr<NPCDefineSO> NPCDefineSO::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("NPCDefineSO", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto npc = std::make_shared<NPCDefineSO>();
  npc->name = asset.name;
  npc->path = asset.path;
  // Returning here keeps a definition from going out under the field's default kind, Zombie.
  if (!reader.Require("NPCType") || !reader.ReadEnum("NPCType", npc->NPCType)) return nullptr;
  reader.Read("AudioIndex", npc->AudioIndex);
  reader.Read("View", npc->View);

  std::string script;
  if (reader.Read("DialogAsset", script) && !script.empty()) {
    if (engine::Resources::Exists(script))
      npc->DialogAsset = engine::TextAsset::Load(script);
    else
      reader.ReportError("DialogAsset", "no dialogue script at \"" + script + "\"");
  }

  if (const auto* sounds = reader.Take("SpecialAudio")) {
    if (!sounds->is_object()) {
      reader.ReportError("SpecialAudio", "needs an object of sound names and clip paths");
    } else {
      for (const auto& [soundName, clipPath] : sounds->items()) {
        // Names the entry inside the object, such as "SpecialAudio.laugh", so the report points at
        // one sound.
        const std::string key = "SpecialAudio." + soundName;
        if (!clipPath.is_string()) {
          reader.ReportError(key, "needs a clip path");
          continue;
        }
        const std::string& clip = clipPath.get_ref<const std::string&>();
        if (!engine::Resources::Exists(clip)) {
          reader.ReportError(key, "no sound clip at \"" + clip + "\"");
          continue;
        }
        if (auto loaded = engine::AudioClip::Load(clip)) npc->SpecialAudio[soundName] = std::move(loaded);
      }
    }
  }
  // Comes last, after each key used above has been asked for.
  reader.ReportUnknownKeys();
  return npc;
}

}  // namespace Game::Dialog
