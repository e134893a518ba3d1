// A broken-television look over the finished picture: noise, scan lines, a
// flicker and a sideways jitter, as strong as the snow volume says. The feature
// makes its material from the snow shader once and keeps the pipeline's
// full-screen pass "TVSnow" in step with the volume, after every other pass; with
// the volume's intensity at (or near) 0 the pass is left out.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Material;
}

namespace Game::Effects {

// A float a volume holds within its bounds.
struct ClampedFloatParameter {
  ClampedFloatParameter(float initial, float low, float high) : min(low), max(high) { Set(initial); }
  void Set(float v) { value = v < min ? min : v > max ? max : v; }
  float value = 0.0f;
  float min = 0.0f;
  float max = 1.0f;
};

class TVSnow_Volume : public engine::Behaviour {
 public:
  static constexpr const char* MenuName = "Ombrel/TV Snow";
  static constexpr float ActiveThreshold = 0.0001f;

  ClampedFloatParameter intensity{0.0f, 0.0f, 1.0f};
  ClampedFloatParameter noiseTiling{320.0f, 16.0f, 1024.0f};
  ClampedFloatParameter noiseSpeed{35.0f, 0.0f, 200.0f};
  ClampedFloatParameter scanlineIntensity{0.18f, 0.0f, 1.0f};
  ClampedFloatParameter scanlineDensity{360.0f, 10.0f, 1200.0f};
  ClampedFloatParameter flicker{0.08f, 0.0f, 0.5f};
  ClampedFloatParameter jitter{0.001f, 0.0f, 0.02f};

  bool IsActive() const { return intensity.value > ActiveThreshold; }
  bool IsTileCompatible() const { return false; }
  // The volume of the current stack: the one enabled last.
  static TVSnow_Volume* Current();

  void OnEnable() override;
  void OnDisable() override;
};

class TVSnowPass {
 public:
  explicit TVSnowPass(std::shared_ptr<engine::Material> material) : material(std::move(material)) {}
  // Writes the volume's seven values to the material; false (nothing to draw)
  // without a material or an active volume.
  bool Execute(const TVSnow_Volume* volume);
  std::shared_ptr<engine::Material> material;
};

class TVSnow_RF : public engine::Behaviour {
 public:
  static constexpr const char* DefaultShader = "Hidden/Ombrel/TVSnow";
  static constexpr const char* PassName = "TVSnow";
  // After the post-processing passes of the main camera's manager.
  static constexpr int PassOrder = 100;

  struct Settings {
    std::string shader;
    int passEvent = PassOrder;
  } settings;

  std::shared_ptr<engine::Material> material;
  std::unique_ptr<TVSnowPass> pass;

  // Registers the snow shader; once at start-up.
  static void RegisterShader();

  void OnEnable() override { Create(); }
  void LateUpdate() override;
  void OnDisable() override { Dispose(); }

  void Create();
  void Dispose();

 private:
  bool shown_ = false;
};

}  // namespace Game::Effects
