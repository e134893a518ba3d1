// A sound in memory: 16-bit stereo samples at 44.1 kHz, the one format the
// mixer is opened with, so playing a clip needs no conversion. A clip made for
// tests may have a length and no samples; it plays as silence for that long.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;

  // A WAV file by resource path under assets/ (or a file path); logs and gives none when unreadable.
  static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
  static std::shared_ptr<AudioClip> LoadFile(const std::string& filePath, const std::string& name);
  // Interleaved stereo samples at kFrequency.
  static std::shared_ptr<AudioClip> FromSamples(const std::string& name, std::vector<int16_t> samples);
  static std::shared_ptr<AudioClip> Silent(const std::string& name, float lengthSeconds);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  // Sample frames (one per channel pair).
  size_t frameCount() const { return samples_.size() / kChannels; }

 private:
  std::string name_;
  float length_ = 0.0f;
  std::vector<int16_t> samples_;
};

}  // namespace engine
