/*
 * Turns a sound key or clip into a playing 3D source and gets the source back afterwards. The
 * public play calls resolve the clip and pitch and end in Play, which takes a source from the
 * pool, places it and starts ReleaseAfter. That coroutine waits out the clip and returns the
 * source to the pool. Awake must have run first, since it loads the static dictionary that Find
 * reads and fills this instance's pool. An unknown key plays nothing and logs nothing here.
 */
#include "framework/audio/Audio3DManager.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "framework/audio/VolumeMapping.h"
#include "framework/config/AssetReader.h"

namespace Quillmoor::Audio {
namespace {

// A source whose object (or an ancestor: the target it followed) is going away
// must not go back into the pool.
bool IsGoing(engine::AudioSource* source) {
  // Null counts as going, so the result of a Get() can be passed in unchecked.
  if (!source) return true;
  for (engine::Transform* t = &source->transform(); t; t = t->parent())
    if (t->gameObject()->IsDestroyRequested()) return true;
  return false;
}

}  // namespace

void Audio3DManager::ResetStatics() {
  audioAssetsDictionary.clear();
  audioAssetsLoaded = false;
  audioOrderIndexDictionary.clear();
  instance_.Reset();
}

void Audio3DManager::Awake() {
  // A second service requests its own destruction and returns before it builds a pool or touches
  // the live instance.
  if (Audio3DManager* live = Instance(); live && live != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  for (int i = 0; i < poolSize; ++i) pool.push_back(CreateSource("Audio3D_Source_" + std::to_string(i)));
  LoadAssetsOnce();
  ApplyVolume();
}

void Audio3DManager::LoadAssetsOnce() {
  if (audioAssetsLoaded) return;
  // Set before the folder is read, so an empty folder or failed assets are not tried again until
  // ResetStatics clears the flag.
  audioAssetsLoaded = true;
  std::map<std::string, std::string> firstPaths;
  for (const std::string& path : engine::Resources::ListFolder(AudioAssetsPath)) {
    auto sound = AudioClipSO::Load(path);
    if (!sound) continue;
    // The local map remembers where each name was first found, so the report can give both paths.
    if (auto [first, added] = firstPaths.emplace(sound->name, path); !added) {
      ReportRepeatedAsset("Audio3DManager", "sound \"" + sound->name + "\"", first->second, path);
      continue;
    }
    audioAssetsDictionary.emplace(sound->name, sound);
  }
  engine::Log::Info("加载音效资源成功，总计" + std::to_string(audioAssetsDictionary.size()) + "个音效");
}

engine::AudioSource* Audio3DManager::CreateSource(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Create(name, &transform());
  auto* source = object->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->spatialBlend = 1.0f;
  source->rolloffMode = engine::AudioRolloffMode::Linear;
  source->maxDistance = kMaxDistance;
  if (mixerGroup) source->outputAudioMixerGroup = mixerGroup;
  return source;
}

// Entries whose source has gone are dropped on the way. When none is left an extra source is made,
// and since ReleaseAfter pools it like the others, the pool grows to the largest number of sounds
// that overlapped.
engine::AudioSource* Audio3DManager::TakeSource() {
  while (!pool.empty()) {
    engine::AudioSource* source = pool.front().Get();
    pool.pop_front();
    if (source && !IsGoing(source)) return source;
  }
  return CreateSource("Audio3D_Source_Extra");
}

const AudioClipSO* Audio3DManager::Find(const std::string& index) const {
  auto it = audioAssetsDictionary.find(index);
  return it == audioAssetsDictionary.end() ? nullptr : it->second.get();
}

void Audio3DManager::PlayAtPosition(const std::string& index, const glm::vec3& position, float volume, float pitch) {
  const AudioClipSO* sound = Find(index);
  if (!sound) return;
  // The asset's pitch and the caller's multiply: 1.2 and 0.5 play at 0.6.
  Play(sound->GetFirstAudio(), &position, nullptr, volume, sound->GetPitch() * pitch);
}

void Audio3DManager::PlayRandomAtPosition(const std::string& index, const glm::vec3& position, float volume,
                                          float pitch) {
  const AudioClipSO* sound = Find(index);
  if (!sound) return;
  Play(sound->GetRandomAudio(), &position, nullptr, volume, sound->GetPitch() * pitch);
}

void Audio3DManager::PlayOrderedAtPosition(const std::string& index, const glm::vec3& position, float volume,
                                           float pitch) {
  const AudioClipSO* sound = Find(index);
  // The empty check must come before the modulo below, which would divide by zero.
  if (!sound || sound->ReportIfEmpty()) return;
  // A key played for the first time gets a new entry at 0. With three variants the calls then play
  // 0, 1, 2, 0.
  int& next = audioOrderIndexDictionary[index];
  const int count = static_cast<int>(sound->audios.size());
  // An asset edited to fewer variants since the index was last advanced.
  if (next < 0 || next >= count) next = 0;
  auto clip = sound->audios[static_cast<size_t>(next)];
  next = (next + 1) % count;
  Play(clip, &position, nullptr, volume, sound->GetPitch() * pitch);
}

void Audio3DManager::PlayAtPosition(const std::shared_ptr<engine::AudioClip>& clip, const glm::vec3& position,
                                    float volume, float pitch) {
  Play(clip, &position, nullptr, volume, pitch);
}

void Audio3DManager::PlayAttached(const std::string& index, engine::Transform* target, float volume, float pitch) {
  const AudioClipSO* sound = Find(index);
  if (!sound) return;
  PlayAttached(sound->GetFirstAudio(), target, volume, sound->GetPitch() * pitch);
}

void Audio3DManager::PlayAttached(const std::shared_ptr<engine::AudioClip>& clip, engine::Transform* target,
                                  float volume, float pitch) {
  if (!target) return;
  Play(clip, nullptr, target, volume, pitch);
}

// With a target the position is ignored; without one, position must not be null. The volume
// parameter hides the member of that name: the source gets the caller's value, while the service's
// own volume goes to the mixer in ApplyVolume.
void Audio3DManager::Play(const std::shared_ptr<engine::AudioClip>& clip, const glm::vec3* position,
                          engine::Transform* target, float volume, float pitch) {
  if (!clip) return;
  engine::AudioSource* source = TakeSource();
  if (target) {
    // As a child of the target at local zero, the source moves with it, and is destroyed with it
    // too.
    source->transform().SetParent(target, false);
    source->transform().SetLocalPosition(glm::vec3(0.0f));
  } else {
    source->transform().SetPosition(*position);
  }
  source->volume = volume;
  source->pitch = pitch;
  source->clip = clip;
  source->Play();
  StartCoroutine(ReleaseAfter(source, GetClipDurationByPitch(clip->length(), source->pitch)));
}

// Holds a Ref rather than a plain pointer, because the source may be destroyed during the wait.
engine::Routine Audio3DManager::ReleaseAfter(engine::Ref<engine::AudioSource> source, float seconds) {
  co_await engine::WaitSeconds{seconds};
  engine::AudioSource* live = source.Get();
  // The target it followed was destroyed with it: nothing left to pool.
  if (IsGoing(live)) co_return;
  live->Stop();
  live->clip.reset();
  // Back under this object, so the end of the former target no longer takes the source along.
  live->transform().SetParent(&transform(), false);
  pool.push_back(live);
}

float Audio3DManager::GetClipDurationByPitch(float clipLength, float pitch) {
  // A 2 second clip at pitch 0.5 lasts 4 seconds. The sign is dropped, and the floor of 0.01 keeps
  // pitch 0 from dividing by zero: that clip is then held for 200 seconds.
  return clipLength / std::max(std::abs(pitch), 0.01f);
}

void Audio3DManager::SetVolume01(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  ApplyVolume();
}

void Audio3DManager::SetVolume(int value) {
  volume = SettingToNormalized(value);
  ApplyVolume();
}

float Audio3DManager::NormalizedToDecibel(float value) { return Audio::NormalizedToDecibel(value); }

void Audio3DManager::ApplyVolume() {
  // Without a mixer or a parameter name the value is only stored.
  if (mixerGroup && mixerGroup->audioMixer && !exposedVolumeParameter.empty())
    mixerGroup->audioMixer->SetFloat(exposedVolumeParameter, NormalizedToDecibel(volume));
}

// The sound keys load again on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { Audio3DManager::ResetStatics(); });

}  // namespace Quillmoor::Audio
