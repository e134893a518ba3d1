#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {

GameObject* detail::WalkRoot(Canvas& canvas) { return canvas.isActiveAndEnabled() ? canvas.gameObject() : nullptr; }

std::vector<WalkedGraphic> WalkCanvas(Canvas& canvas) {
  std::vector<WalkedGraphic> out;
  ForEachWalkedGraphic(canvas, [&out](Graphic* graphic, const GroupState& group, const std::vector<RectMask2D*>& masks,
                                      bool hidden) { out.push_back({graphic, group, masks, hidden}); });
  return out;
}

}  // namespace engine::ui
