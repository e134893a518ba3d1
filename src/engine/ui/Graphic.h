// Base of everything a canvas draws (images, texts): a colour, an optional
// material, whether it catches pointer rays, and how it draws itself into a
// UIDrawContext. Selectables tint it by state through `stateTint`, kept apart from
// `color` so that colour tweens and state changes do not overwrite each other.
#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Canvas;
class UIDrawContext;

class Graphic : public Behaviour {
 public:
  // Plain accessors so tweens can drive them (tween::To(getter, setter, ...)).
  Color color() const { return color_; }
  void SetColor(const Color& value) { color_ = value; }
  float alpha() const { return color_.a; }
  void SetAlpha(float value) { color_.a = value; }

  bool raycastTarget = true;
  Color stateTint{1, 1, 1, 1};

  // The material to draw with; none draws with the canvas default.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> value) { material_ = std::move(value); }

  RectTransform* rectTransform();
  // The nearest canvas above (CanvasOf), kept until this object or one above it changes.
  Canvas* canvas();

  // Draws in local space.
  virtual void Draw(UIDrawContext& context) = 0;
  // Whether a point in local space hits this graphic. It reads only what
  // changes this object's place stamp (Transform::placeChanged): its size, its
  // picture, where it and the objects above it stand.
  virtual bool HitLocal(const glm::vec2& local) { return rectTransform()->rect().Contains(local); }

  // Whether the pointer's cast met this graphic, and where: kept for as long as
  // its place stamp (which the clipping masks above it change too) and the look
  // of the pointer through its camera stay as they were.
  struct CastMemo {
    bool valid = false;
    uint64_t place = 0, look = 0;
    bool hit = false;
    glm::vec3 world{0.0f};
  };
  CastMemo& castMemo() { return castMemo_; }
  // The size the graphic would like (layout groups and size fitters read it).
  virtual glm::vec2 PreferredSize() { return rectTransform()->size(); }

  void Awake() override { rectTransform(); }

 private:
  Color color_{1, 1, 1, 1};
  std::shared_ptr<Material> material_;
  bool hasCanvas_ = false;
  uint64_t canvasStamp_ = 0;
  Canvas* canvas_ = nullptr;
  CastMemo castMemo_;
};

}  // namespace engine::ui
