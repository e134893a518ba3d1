// An image whose material is its own runtime copy, so that the shader colours of
// one image can be read, set and tweened without touching any other image that
// shares the base material (the item buttons glow this way). The copy is named
// after its base with " (CustomImage Instance)" and is made again when the base
// changes or the image is enabled, and dropped when it is disabled.
#pragma once
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Game::UI {

class CustomImage : public engine::ui::Image {
 public:
  static constexpr const char* InstanceSuffix = " (CustomImage Instance)";

  std::shared_ptr<engine::Material> lastBaseMaterial;
  std::shared_ptr<engine::Material> runtimeSourceMaterial;
  std::shared_ptr<engine::Material> runtimeModifiedMaterial;

  // The assigned base material; none means the canvas default.
  const std::shared_ptr<engine::Material>& baseMaterial() const { return assigned_; }
  void SetBaseMaterial(std::shared_ptr<engine::Material> value);

  bool HasMaterialProperty(const std::string& propertyName);
  engine::Color GetMaterialColor(const std::string& propertyName);
  void SetMaterialColor(const std::string& propertyName, const engine::Color& color);
  engine::tween::TweenPtr DOShaderColor(const engine::Color& targetColor, const std::string& propertyName,
                                        float duration);
  std::shared_ptr<engine::Material> GetRuntimeMaterial();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::Material> CurrentBase() const;
  void EnsureRuntimeSourceMaterial(const std::shared_ptr<engine::Material>& base);
  void DropRuntimeMaterials();
  std::shared_ptr<engine::Material> assigned_;
};

}  // namespace Game::UI
