// One full-screen effect switched by where its object stands: at local height 0
// the effect is in full force, at 1 (or above) it is gone, in between it blends.
// The main camera's manager moves the object; this keeps the render pipeline's
// pass of that name in step once a frame, and removes the pass when it goes.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Material;
}

namespace Game {

class PostProcessVolume : public engine::Behaviour {
 public:
  // The shader float the strength (0 to 1) is written to.
  static constexpr const char* StrengthProperty = "_Strength";

  std::string passName;
  std::shared_ptr<engine::Material> material;
  int order = 0;
  // Set for an effect that is only a grey look with this lift towards white:
  // the renderer may then draw it without the pass (RenderPipeline's GreyLook).
  std::optional<float> greyLookLift;

  // 1 - local height, held within 0 and 1.
  float Strength() const;
  void LateUpdate() override { Apply(); }
  void OnEnable() override { Apply(); }
  void OnDisable() override;
  void OnDestroy() override;
  void Apply();

 private:
  // What the last Apply set it from, and the pipeline's count of pass changes after it.
  struct Applied {
    bool made = false;
    const engine::Material* material = nullptr;
    float strength = 0.0f;
    int order = 0;
    std::optional<float> greyLookLift;
    std::string passName;
    uint64_t passChanges = 0;
  };
  Applied applied_;
};

}  // namespace Game
