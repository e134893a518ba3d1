/*
 * Builds a sound from its JSON asset and hands out its variants. Load reports each problem against
 * the asset and still returns a sound when only single entries are bad, so a sound may have no
 * variants, and both getters check for that first.
 */
#include "framework/audio/AudioClipSO.h"

#include "engine/Log.h"
#include "engine/LookRandom.h"
#include "engine/Resources.h"
#include "framework/config/AssetReader.h"

namespace Quillmoor::Audio {

std::shared_ptr<AudioClipSO> AudioClipSO::Load(const std::string& resourcePath) {
  auto asset = LoadAssetFile("AudioClipSO", resourcePath);
  if (!asset) return nullptr;
  AssetReader reader("AudioClipSO", asset->path, asset->json);
  if (!reader.IsObject()) return nullptr;
  auto sound = std::make_shared<AudioClipSO>();
  sound->name = asset->name;
  std::vector<std::string> paths;
  if (reader.Read("audios", paths) && paths.empty()) reader.ReportWarning("audios", "no sound clips; the sound stays silent");
  if (!reader.Take("audios")) reader.ReportWarning("audios", "missing: no sound clips; the sound stays silent");
  // The value is kept as read, and GetPitch applies the floor. A pitch of 0.005 gives no warning
  // but also plays at 0.01.
  if (reader.Read("pitch", sound->pitch) && !(sound->pitch > 0.0f))
    reader.ReportWarning("pitch", "must be above 0; played at 0.01");
  reader.ReportUnknownKeys();
  for (size_t i = 0; i < paths.size(); ++i) {
    // Reported once, here, with the asset and the key, rather than by the resource lookup too.
    auto clip = engine::Resources::Exists(paths[i]) ? engine::AudioClip::Load(paths[i]) : nullptr;
    // A failed variant leaves no gap: if the second of three is missing, index 1 is the third.
    if (!clip) {
      reader.ReportError("audios[" + std::to_string(i) + "]", "no sound at \"" + paths[i] + "\"");
      continue;
    }
    sound->audios.push_back(std::move(clip));
  }
  return sound;
}

bool AudioClipSO::ReportIfEmpty() const {
  if (!audios.empty()) return false;
  engine::Log::Error(name + "无对应音效资源");
  return true;
}

std::shared_ptr<engine::AudioClip> AudioClipSO::GetFirstAudio() const {
  if (ReportIfEmpty()) return nullptr;
  return audios.front();
}

std::shared_ptr<engine::AudioClip> AudioClipSO::GetRandomAudio() const {
  if (ReportIfEmpty()) return nullptr;
  // The check above guarantees at least one variant to draw from.
  return audios[static_cast<size_t>(engine::LookRandom::Range(0, static_cast<int32_t>(audios.size())))];
}

}  // namespace Quillmoor::Audio
