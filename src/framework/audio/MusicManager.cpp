/*
 * Runs the music as one coroutine at a time, held in fade_, which moves the source's volume frame
 * by frame. PlayMusic and StopMusic stop the running fade before they start another, so two never
 * write the volume together. CrossFade saves the old clip's position, fades it out, then starts
 * the new clip at its own saved position and fades it in. The user's volume goes to the mixer if
 * one is set up, and otherwise limits the fades through FullVolume.
 */
#include "framework/audio/MusicManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "framework/SceneResetOrder.h"
#include "framework/audio/VolumeMapping.h"

namespace Quillmoor::Audio {

void MusicManager::Awake() {
  BaseMonoManager<MusicManager>::Awake();
  audioSource = GetComponent<engine::AudioSource>();
  if (engine::AudioSource* source = audioSource.Get()) {
    source->playOnAwake = false;
    if (mixerGroup) source->outputAudioMixerGroup = mixerGroup;
    source->volume = 1.0f;
  } else {
    engine::Log::Error("[MusicManager] " + gameObject()->name() + " has no audio source");
  }
  ApplyVolume();
}

bool MusicManager::UsesMixer() const {
  return mixerGroup && mixerGroup->audioMixer && !exposedVolumeParameter.empty();
}

void MusicManager::ApplyVolume() {
  if (UsesMixer()) {
    // With a mixer the source's volume belongs to the fades alone. Without one it carries both,
    // and a running fade in picks up the new volume on its next frame.
    mixerGroup->audioMixer->SetFloat(exposedVolumeParameter, NormalizedToDecibel(volume));
  } else if (engine::AudioSource* source = audioSource.Get()) {
    source->volume = volume;
  }
}

void MusicManager::SetVolume01(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  ApplyVolume();
}

void MusicManager::SetVolume(int value) {
  volume = SettingToNormalized(value);
  ApplyVolume();
}

float MusicManager::NormalizedToDecibel(float value) { return Audio::NormalizedToDecibel(value); }

void MusicManager::StopFade() {
  if (fade_.IsRunning()) StopCoroutine(fade_);
  fade_ = engine::Coroutine();
  // A fade out stopped midway never reaches its own line that clears this flag.
  fadingOut_ = false;
}

void MusicManager::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
  if (!clip) {
    engine::Log::Warning("PlayMusic: clip is null!");
    return;
  }
  engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  // Compares the clip object, not its name.
  if (source->isPlaying() && source->clip == clip) {
    // Asked for again while it fades away: bring it back rather than let it go silent.
    if (fadingOut_) {
      StopFade();
      fade_ = StartCoroutine(FadeBackIn());
    }
    return;
  }
  StopFade();
  fade_ = StartCoroutine(CrossFade(clip, loop));
}

void MusicManager::StopMusic() {
  StopFade();
  fade_ = StartCoroutine(FadeOutAndStop());
}

void MusicManager::SaveCurrentClipTimestamp() {
  engine::AudioSource* source = audioSource.Get();
  if (!source || !source->clip) return;
  // Keyed by name, so clips of the same name share one position.
  clipTimestamps[source->clip->name()] = source->time();
}

float MusicManager::GetResumeTime(const std::shared_ptr<engine::AudioClip>& clip) const {
  if (!clip || clip->name().empty() || clip->length() <= 0.0f) return 0.0f;
  auto it = clipTimestamps.find(clip->name());
  if (it == clipTimestamps.end()) return 0.0f;
  // Stays just short of the end: a 90 second clip saved at 90 resumes at 89.99.
  return std::clamp(it->second, 0.0f, clip->length() - 0.01f);
}

// The source is looked up again after every frame: a fade must not outlive it.
engine::Routine MusicManager::FadeOut() {
  engine::AudioSource* source = audioSource.Get();
  if (!source) co_return;
  // Starts from the present volume, so cutting off a fade in makes no jump. From 0.4, halfway
  // through the fade gives 0.2.
  const float start = source->volume;
  fadingOut_ = true;
  float t = 0.0f;
  while (t < fadeDuration) {
    source->volume = start * (1.0f - std::clamp(t / fadeDuration, 0.0f, 1.0f));
    co_await engine::NextFrame{};
    if (!(source = audioSource.Get())) co_return;
    t += engine::Time::deltaTime;
  }
  source->volume = 0.0f;
  source->Stop();
  fadingOut_ = false;
}

engine::Routine MusicManager::FadeIn(float from) {
  engine::AudioSource* source = audioSource.Get();
  if (!source) co_return;
  // Linear at one full swing per fadeDuration, from wherever the volume is now.
  float t = std::clamp(from, 0.0f, 1.0f) * fadeDuration;
  // Called with 0.4 and a 1.5 second fade, t starts at 0.6 and 0.9 seconds remain.
  while (t < fadeDuration) {
    source->volume = std::clamp(t / fadeDuration, 0.0f, 1.0f) * FullVolume();
    co_await engine::NextFrame{};
    if (!(source = audioSource.Get())) co_return;
    t += engine::Time::deltaTime;
  }
  source->volume = FullVolume();
}

engine::Routine MusicManager::CrossFade(std::shared_ptr<engine::AudioClip> clip, bool loop) {
  engine::AudioSource* source = audioSource.Get();
  if (!source) co_return;
  if (source->isPlaying() && source->clip) {
    // Saved before the fade, so the track later resumes where its fade began, not where it ended.
    SaveCurrentClipTimestamp();
    co_await FadeOut();
    if (!(source = audioSource.Get())) co_return;
  }
  source->clip = clip;
  source->loop = loop;
  // The clip is set first, because this time is a position within it.
  source->SetTime(GetResumeTime(clip));
  source->Play();
  co_await FadeIn(0.0f);
  // A fade that reaches its end empties its own handle; StopFade does so for one cut short.
  fade_ = engine::Coroutine();
}

engine::Routine MusicManager::FadeOutAndStop() {
  engine::AudioSource* source = audioSource.Get();
  if (!source) co_return;
  SaveCurrentClipTimestamp();
  co_await FadeOut();
  if (!(source = audioSource.Get())) co_return;
  // The stopped source does not stay at the 0 that the fade left.
  source->volume = FullVolume();
  fade_ = engine::Coroutine();
}

engine::Routine MusicManager::FadeBackIn() {
  engine::AudioSource* source = audioSource.Get();
  if (!source) co_return;
  const float full = FullVolume();
  // FadeIn expects a fraction of full volume: 0.2 with full at 0.5 gives 0.4. At full 0 the 1
  // avoids the division and ends the fade at once.
  co_await FadeIn(full > 0.0f ? source->volume / full : 1.0f);
  fade_ = engine::Coroutine();
}

// The music fades out and forgets where each clip was.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::Music, [] {
  if (MusicManager* music = MusicManager::Instance()) {
    music->StopMusic();
    music->ClearClipTimeStamp();
  }
});

}  // namespace Quillmoor::Audio
