// Plays short positional sound effects by key from the authored sound assets,
// on a pool of reusable 3D sources that are children of this service. The
// assets and the per-key order of ordered play are loaded once per program run
// and outlive scene loads; each new service builds its own pool.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioClipSO.h"

namespace engine {
struct AudioMixerGroup;
class Transform;
}  // namespace engine

namespace Quillmoor::Audio {

class Audio3DManager : public engine::Behaviour {
 public:
  static inline const std::string AudioAssetsPath = "AudioAssets";
  // By asset name; of two assets of one name in different folders the first (in path order) stays.
  static inline std::map<std::string, std::shared_ptr<AudioClipSO>> audioAssetsDictionary;
  static inline bool audioAssetsLoaded = false;
  static inline std::map<std::string, int> audioOrderIndexDictionary;
  static Audio3DManager* Instance() { return instance_.Get(); }
  // Forgets the loaded assets and play order (tests).
  static void ResetStatics();

  int poolSize = 10;
  engine::AudioMixerGroup* mixerGroup = nullptr;
  std::string exposedVolumeParameter = "SfxVolume";
  float volume = 1.0f;
  std::deque<engine::Ref<engine::AudioSource>> pool;

  // Sources keep these settings whoever plays on them.
  static constexpr float kMaxDistance = 30.0f;

  void Awake() override;

  void PlayAtPosition(const std::string& index, const glm::vec3& position, float volume = 1.0f, float pitch = 1.0f);
  void PlayRandomAtPosition(const std::string& index, const glm::vec3& position, float volume = 1.0f,
                            float pitch = 1.0f);
  void PlayOrderedAtPosition(const std::string& index, const glm::vec3& position, float volume = 1.0f,
                             float pitch = 1.0f);
  void PlayAtPosition(const std::shared_ptr<engine::AudioClip>& clip, const glm::vec3& position, float volume = 1.0f,
                      float pitch = 1.0f);
  void PlayAttached(const std::string& index, engine::Transform* target, float volume = 1.0f, float pitch = 1.0f);
  void PlayAttached(const std::shared_ptr<engine::AudioClip>& clip, engine::Transform* target, float volume = 1.0f,
                    float pitch = 1.0f);

  static float GetClipDurationByPitch(float clipLength, float pitch);
  void SetVolume01(float value);
  void SetVolume(int value);
  float GetVolume01() const { return volume; }
  static float NormalizedToDecibel(float value);

 private:
  static inline engine::Ref<Audio3DManager> instance_;
  static void LoadAssetsOnce();
  const AudioClipSO* Find(const std::string& index) const;
  engine::AudioSource* CreateSource(const std::string& name);
  engine::AudioSource* TakeSource();
  void Play(const std::shared_ptr<engine::AudioClip>& clip, const glm::vec3* position, engine::Transform* target,
            float volume, float pitch);
  engine::Routine ReleaseAfter(engine::Ref<engine::AudioSource> source, float seconds);
  void ApplyVolume();
};

}  // namespace Quillmoor::Audio
