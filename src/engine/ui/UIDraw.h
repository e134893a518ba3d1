// What a graphic hands to its canvas when drawn: quads (or a small mesh) in the
// graphic's local space, turned into the canvas's space, faded by the canvas
// groups above and clipped to the masks above. Clipping is exact for elements that
// are not rotated (crop the quad and its texture region); a rotated element is
// kept or dropped whole by its centre.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawItem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class UIDrawContext {
 public:
  // Element local space to canvas space.
  glm::mat4 toCanvas{1.0f};
  float alpha = 1.0f;
  // In canvas space; none when no mask is above.
  std::optional<UIRect> clip;

  // A rectangle in the element's local space showing uv of the texture.
  void Rect(const UIRect& local, std::shared_ptr<Texture> texture, glm::vec4 uv, Color color,
            const std::shared_ptr<Material>& material);
  // A mesh in local space (positions in local units, uv 0..1 mapped into `uv`); not clipped.
  void MeshItem(std::shared_ptr<Mesh> mesh, std::shared_ptr<Texture> texture, glm::vec4 uv, Color color,
                const std::shared_ptr<Material>& material);

  // Output in canvas space.
  std::vector<DrawItem> items;
};

}  // namespace engine::ui
