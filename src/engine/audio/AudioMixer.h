// The mixer: named volume parameters in decibels that groups of sources are
// routed through. The main mixer exposes "SfxVolume" on its "Sfx" group and
// "MusicVolume" on its "Music" group, the two the settings panel drives.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

struct AudioMixerGroup {
  std::string name;
  AudioMixer* audioMixer = nullptr;
  // The exposed parameter that sets this group's volume; empty for none.
  std::string volumeParameter;
  // Linear gain of the group now (1 at 0 dB).
  float Gain() const;
};

class AudioMixer {
 public:
  static AudioMixer& Main();

  // False when the mixer exposes no such parameter.
  bool SetFloat(const std::string& name, float decibels);
  bool GetFloat(const std::string& name, float& decibels) const;
  // A group by name; none when absent.
  AudioMixerGroup* FindGroup(const std::string& name);

  // Back to 0 dB everywhere (tests).
  void ResetParameters();
  static float DecibelToLinear(float decibels);

 private:
  AudioMixer();
  std::map<std::string, float> parameters_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

}  // namespace engine
