// The legend of node kinds on the overworld's screen canvas: one button per kind
// of its list that the map view can draw, with the kind's icon and name; a click
// tints the open nodes of that kind. It fades in when the map is shown and out
// when it is left.
#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "run/overworld/MapNodeType.h"

namespace engine {
struct Template;
namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Game::Scene::OverWorld {

class MapRenderer;

class MapNodeIconTipSUI : public engine::Behaviour {
 public:
  static constexpr float FadeSeconds = 0.5f;

  engine::Ref<engine::ui::RectTransform> rect;
  engine::Ref<MapRenderer> mapRenderer;
  std::vector<MapNodeType> types;
  // Children named "Text" and "Image" show the kind's name and icon.
  const engine::Template* IconButtonPrefab = nullptr;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;

  void Awake() override;
  void OnEnable() override;

  void Init();
  void Show();
  void Hide();

 private:
  void Fade(float to);
  bool initialised_ = false;
};

}  // namespace Game::Scene::OverWorld
