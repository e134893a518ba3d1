/*
 * Draws an image with a private clone of its material, so that a colour set on one image does not
 * show on others with the same base. Enabling makes the clone and installs it, and disabling takes
 * it off and drops it, along with the colours set on it. Reads, writes and tweens of shader
 * colours reach the clone through GetRuntimeMaterial, which makes it on demand.
 */
#include "ui/widgets/CustomImage.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweener.h"

namespace Game::UI {

std::shared_ptr<engine::Material> CustomImage::CurrentBase() const {
  return assigned_ ? assigned_ : engine::SpriteRenderer::DefaultMaterial();
}

void CustomImage::SetBaseMaterial(std::shared_ptr<engine::Material> value) {
  assigned_ = std::move(value);
  EnsureRuntimeSourceMaterial(CurrentBase());
  SetMaterial(GetRuntimeMaterial());
}

void CustomImage::EnsureRuntimeSourceMaterial(const std::shared_ptr<engine::Material>& base) {
  if (!base) return;
  // An unchanged base keeps its clone, since a fresh one would lose the colours set so far. Only
  // the pointer is compared, so editing the base in place does not reach an existing clone.
  if (runtimeSourceMaterial && lastBaseMaterial == base) return;
  // Both references must go: GetRuntimeMaterial fills the modified one only when it is empty and
  // would otherwise go on returning the old clone.
  DropRuntimeMaterials();
  lastBaseMaterial = base;
  runtimeSourceMaterial = base->Clone();
  runtimeSourceMaterial->name = base->name + InstanceSuffix;
}

void CustomImage::DropRuntimeMaterials() {
  runtimeSourceMaterial.reset();
  runtimeModifiedMaterial.reset();
  lastBaseMaterial.reset();
}

std::shared_ptr<engine::Material> CustomImage::GetRuntimeMaterial() {
  EnsureRuntimeSourceMaterial(CurrentBase());
  // The canvas makes no masking copy of its own, so the drawn material is the copy itself.
  if (!runtimeModifiedMaterial) runtimeModifiedMaterial = runtimeSourceMaterial;
  return runtimeModifiedMaterial ? runtimeModifiedMaterial : runtimeSourceMaterial;
}

bool CustomImage::HasMaterialProperty(const std::string& propertyName) {
  auto material = GetRuntimeMaterial();
  return material && material->HasProperty(propertyName);
}

engine::Color CustomImage::GetMaterialColor(const std::string& propertyName) {
  // A missing material or property reads as transparent black, and the setter ignores it.
  if (!HasMaterialProperty(propertyName)) return engine::Color(0, 0, 0, 0);
  return GetRuntimeMaterial()->GetColor(propertyName);
}

void CustomImage::SetMaterialColor(const std::string& propertyName, const engine::Color& color) {
  if (!HasMaterialProperty(propertyName)) return;
  GetRuntimeMaterial()->SetColor(propertyName, color);
  NoteChange();
}

engine::tween::TweenPtr CustomImage::DOShaderColor(const engine::Color& targetColor, const std::string& propertyName,
                                                   float duration) {
  // The tween holds a Ref instead of a bare pointer, so if it outlives the image it reads
  // transparent black and writes nothing.
  engine::Ref<CustomImage> live(this);
  auto tween = engine::tween::To(
      [live, propertyName] {
        const engine::Color c = live ? live->GetMaterialColor(propertyName) : engine::Color(0, 0, 0, 0);
        return glm::vec4(c.r, c.g, c.b, c.a);
      },
      [live, propertyName](const glm::vec4& c) {
        if (live) live->SetMaterialColor(propertyName, engine::Color(c.x, c.y, c.z, c.w));
      },
      glm::vec4(targetColor.r, targetColor.g, targetColor.b, targetColor.a), duration);
  // Naming the image as target lets the tween be found and stopped through it.
  tween->SetTarget(this);
  return tween;
}

void CustomImage::OnEnable() {
  Image::OnEnable();
  EnsureRuntimeSourceMaterial(CurrentBase());
  SetMaterial(GetRuntimeMaterial());
}

// The assigned base is kept, so the next enabling can clone it again.
void CustomImage::OnDisable() {
  Image::OnDisable();
  SetMaterial(nullptr);
  DropRuntimeMaterials();
}

void CustomImage::OnDestroy() {
  Image::OnDestroy();
  DropRuntimeMaterials();
}

}  // namespace Game::UI
