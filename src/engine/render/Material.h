// A shader by name with named parameters: floats, colours and textures
// ("_BaseColor", "_EmissionColor", "_FillValue", "_MainTex", ...). The GL backend
// hands every parameter to the shader as a uniform of the same name, so effects
// add parameters without engine changes; the null backend only keeps them.
// Every live material is listed (Material::Loaded), so scene-wide looks can be
// pushed into all of them.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/SlotRegistry.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
 public:
  // "Lit", "Unlit" or a shader registered with ShaderLibrary.
  explicit Material(std::string shader = "Unlit");
  Material(const Material& other);
  Material& operator=(const Material& other);
  ~Material();
  static std::shared_ptr<Material> Create(const std::string& shader = "Unlit");
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  const std::string& shader() const { return shader_; }
  void SetShader(const std::string& shader) { shader_ = shader; }
  std::string name;
  // Alpha-blended and drawn after the opaque objects, back to front.
  bool transparent = false;
  // Within a pass, lower queues draw first.
  int renderQueue = 2000;

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  void SetColor(const std::string& property, const Color& value) { colors_[property] = value; }
  void SetTexture(const std::string& property, std::shared_ptr<Texture> value) { textures_[property] = std::move(value); }
  // A four-component vector; it reaches the shader as a vec4 like a colour does.
  void SetVector(const std::string& property, const glm::vec4& value) {
    colors_[property] = Color(value.x, value.y, value.z, value.w);
  }
  glm::vec4 GetVector(const std::string& property) const;
  // 0, black or none when the material has no such parameter.
  float GetFloat(const std::string& property) const;
  Color GetColor(const std::string& property) const;
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;
  bool HasProperty(const std::string& property) const;

  // "_BaseColor" and "_MainTex".
  Color color() const { return GetColor("_BaseColor"); }
  void SetColor(const Color& value) { SetColor("_BaseColor", value); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }
  // "_EmissionColor", which every material has, without a look-up by name: flashes set it every frame.
  Color emissionColor() const { return *emission_; }
  void SetEmissionColor(const Color& value) { *emission_ = value; }

  // Every material alive now, in creation order.
  static const std::vector<Material*>& Loaded();

  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Color>& colors() const { return colors_; }
  const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return textures_; }

 private:
  std::string shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  // The "_EmissionColor" entry of colors_: made with the material and never removed.
  Color* emission_ = nullptr;
  RegistrySlot registrySlot_;
};

}  // namespace engine
