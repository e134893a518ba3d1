// Snow and weathering over the whole scene: its values are written into every
// loaded material that has the property, when it starts and whenever they are
// edited; a material with "_Lock_Covering_Textures" = 1 keeps its own.
#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Game::Effects {

class CoveringController : public engine::Behaviour {
 public:
  static constexpr const char* LockProperty = "_Lock_Covering_Textures";

  engine::Color coveringColor{1, 1, 1, 1};
  float commonCoveringController = 0.0f;   // 0 to 1
  float foliageCoveringController = 0.0f;  // 0 to 1
  float variantCoveringController = 0.0f;  // 0 to 1
  float windMultiply = 1.0f;               // 0 to 2
  float wetness = 0.0f;                    // 0 to 1
  float vertexAOStrength = 0.0f;           // -1 to 1
  bool covering = false;
  std::shared_ptr<engine::Texture> coveringBaseColor;
  std::shared_ptr<engine::Texture> coveringNormal;
  std::shared_ptr<engine::Texture> coveringMask;
  std::shared_ptr<engine::Texture> coveringHeight;
  glm::vec2 smoothnessCoveringRemap{0.0f, 1.0f};
  float coveringTillingMultiply = 1.0f;

  void Start() override { Apply(); }
  // The values were edited.
  void OnValidate() { Apply(); }
  void Apply() const;
  void ApplyTo(engine::Material& material) const;
};

}  // namespace Game::Effects
