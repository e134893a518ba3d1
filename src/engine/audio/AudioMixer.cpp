/*
 * Holds named decibel values and the groups that read them. The constructor fixes the groups, and
 * ResetParameters builds the parameter map from their names, so SetFloat changes known entries but
 * adds none. A group's Gain looks its value up through its mixer pointer and converts it to a
 * linear factor.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

AudioMixer::AudioMixer() {
  groups_.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup{"Master", this, ""}));
  groups_.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup{"Sfx", this, "SfxVolume"}));
  groups_.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup{"Music", this, "MusicVolume"}));
  // Needs the groups in place, since the map's keys come from them.
  ResetParameters();
}

AudioMixer& AudioMixer::Main() {
  static AudioMixer mixer;
  return mixer;
}

void AudioMixer::ResetParameters() {
  parameters_.clear();
  for (auto& group : groups_)
    if (!group->volumeParameter.empty()) parameters_[group->volumeParameter] = 0.0f;
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second = decibels;
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  decibels = it->second;
  return true;
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) {
  for (auto& group : groups_)
    if (group->name == name) return group.get();
  return nullptr;
}

// 0 dB gives 1 and -20 dB gives 0.1; positive values amplify, with no upper limit here.
float AudioMixer::DecibelToLinear(float decibels) {
  // -80 dB is the mixer's floor: silence.
  return decibels <= -80.0f ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::Gain() const {
  float decibels = 0.0f;
  // Master names no parameter, so its gain is 1.
  if (!audioMixer || volumeParameter.empty() || !audioMixer->GetFloat(volumeParameter, decibels)) return 1.0f;
  return AudioMixer::DecibelToLinear(decibels);
}

}  // namespace engine
