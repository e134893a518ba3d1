// Base of everything that draws: a behaviour with a material that hands its
// draw items to the pipeline each frame while enabled on an active object.
// `material()` gives this renderer its own copy on first use, so changing one
// card's glow never lights up the others that share the template's material.
#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SlotRegistry.h"
#include "engine/render/DrawItem.h"

namespace engine {

class Camera;

struct RenderContext {
  const Camera* camera = nullptr;
  glm::vec3 cameraPosition{0.0f};
  glm::vec3 cameraForward{0, 0, 1};
};

class Renderer : public Behaviour {
 public:
  Renderer();
  ~Renderer() override;

  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); ownsMaterial_ = false; }
  Material* material();
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); ownsMaterial_ = true; }

  int sortingOrder = 0;

  // Appends this frame's draws; nothing when there is nothing to show.
  virtual void Collect(const RenderContext& context, std::vector<DrawItem>& out) const = 0;

  // Every renderer alive, in creation order (the pipeline filters the visible ones).
  static const std::vector<Renderer*>& All();

 protected:
  // The material to draw with: the own or shared one, else the given default.
  std::shared_ptr<Material> MaterialOr(const std::shared_ptr<Material>& fallback) const {
    return material_ ? material_ : fallback;
  }

 private:
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
  RegistrySlot registrySlot_;
};

}  // namespace engine
