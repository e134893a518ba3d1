// A clickable object standing on the table (the refresh button of the card
// choice, the page buttons of the card picker, the campfire's confirm): it
// glows while the pointer rests on it, plays its sound and its "OnClick"
// animation when clicked, and can be greyed out, when it ignores the pointer
// apart from losing its glow. The pointer reaches it through the handler
// interfaces on its collider's object.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Multicast.h"
#include "framework/dressing/RendererGroup.h"

namespace engine {
class AudioClip;
class GameObject;
namespace anim {
class Animator;
}
}  // namespace engine

class Button3D : public engine::Behaviour,
                 public engine::ui::IPointerClickHandler,
                 public engine::ui::IPointerEnterHandler,
                 public engine::ui::IPointerExitHandler {
 public:
  static constexpr const char* ClickAnimation = "OnClick";

  Quillmoor::Multicast OnClick;
  std::shared_ptr<engine::AudioClip> ClickSound;
  // None when the button tints nothing.
  std::unique_ptr<RendererGroup> rendererGroup;
  std::string EmissionPropertyName = "_Emission";
  engine::Color EmissionHighLightColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color DisabledColor{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Ref<engine::GameObject> clickParticlePrefab;
  engine::Ref<engine::anim::Animator> animator;
  std::vector<engine::Color> originalTintColors;

  bool Interactable() const { return interactable_; }

  void Awake() override;
  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;

  void SetInteractable(bool interactable);

 private:
  bool interactable_ = true;
};
