// The user's volume (0..1, or the settings panel's 0..10) as the mixer's
// decibels. Both sound services share it so that one slider position sounds
// the same for effects and music.
#pragma once
#include <algorithm>
#include <cmath>

namespace Quillmoor::Audio {

inline float NormalizedToDecibel(float value) {
  float v = std::clamp(value, 0.0f, 1.0f);
  // 20 log10 has no floor; the mixer's silence is -80 dB.
  return v <= 0.0001f ? -80.0f : 20.0f * std::log10(v);
}

inline float SettingToNormalized(int value) { return std::clamp(value / 10.0f, 0.0f, 1.0f); }

}  // namespace Quillmoor::Audio
