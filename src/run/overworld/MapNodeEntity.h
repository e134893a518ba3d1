// The object of one map node: its body shows the node's state by colour (grey
// visited, cyan selectable, sage passed, the template's own colour otherwise),
// its icon and label show the kind, and lines join it to the nodes it leads to.
// The pointer grows it and lights it while it can be chosen; a click chooses it:
// the layer is visited at once and what the node stands for starts as it shakes.
// It follows its node's change events from SetMapNode until it is unbound.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/view/Indicator.h"
#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "framework/Multicast.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
class TextRenderer;
class Transform;
struct Sprite;
namespace anim {
class Animator;
}
}  // namespace engine

namespace Game::Scene::OverWorld {

class MapNode;

class MapNodeEntity : public engine::Behaviour {
 public:
  static constexpr const char* HighLightState = "OnHighLight";
  static constexpr const char* NoHighLightState = "DoNothing";
  static constexpr const char* ClickSound = "pop1";
  // Thick enough to read across the table at 1280 x 720.
  static constexpr float LineWidth = 0.045f;
  static const engine::Color VisitedColor;
  static const engine::Color SelectableColor;
  static const engine::Color PassedColor;

  engine::Ref<engine::TextRenderer> testText;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::GameObject> _view;
  engine::Ref<engine::SpriteRenderer> iconRenderer;
  std::vector<std::unique_ptr<Indicator>> indicatorList;
  engine::Ref<engine::anim::Animator> _animator;

  ~MapNodeEntity() override;

  // Unbinds the node shown before, shows this one and follows its changes.
  void SetMapNode(MapNode* node);
  // Stops following the node; the object shows nothing of it afterwards.
  void Unbind() { SetMapNode(nullptr); }
  MapNode* GetMapNode() const { return model_; }
  void UpdateView();
  void SetIcon(std::shared_ptr<engine::Sprite> sprite);
  void SetName(const std::string& text);
  void Connect(MapNodeEntity& other, const engine::Color& color);
  void HighLight(const engine::Color& color);
  void CancleHighLight();
  void ChangeIconColor(const engine::Color& color);
  // Not visited, selectable, no input handle held and no scene switch running.
  bool IsAble() const;

  void OnPointerEnter();
  void OnPointerExit();
  void OnPointerClick();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Unbind(); }
  // Redraws the lines whose ends moved since they were last drawn.
  void LateUpdate() override;

 private:
  engine::tween::TweenPtr TweenEmission(const engine::Color& to, float seconds);
  void ReleaseLines();

  MapNode* model_ = nullptr;
  Quillmoor::Multicast::Id subscription_ = 0;
  // The change stamps of both ends when each line was last drawn.
  std::vector<std::pair<uint64_t, uint64_t>> lineEnds_;
};

}  // namespace Game::Scene::OverWorld
