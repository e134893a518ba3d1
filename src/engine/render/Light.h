// Lights for the lit shader: directional lights shine along their object's +Z,
// point lights fall off linearly to `range`. The ambient colour lights what no
// light reaches. The lit shader takes the first few live lights.
#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Behaviour {
 public:
  Light();
  ~Light() override;

  LightType type = LightType::Directional;
  Color color{1, 1, 1, 1};
  float intensity = 1.0f;
  float range = 10.0f;

  static const std::vector<Light*>& All();
  // The light every lit surface gets regardless of lights.
  static inline Color ambientLight{0.25f, 0.25f, 0.28f, 1.0f};
  // Scales the ambient colour (the sky's light); 1 leaves it as it is.
  static inline float ambientIntensity = 1.0f;
  static constexpr int kMaxLights = 4;
};

}  // namespace engine
