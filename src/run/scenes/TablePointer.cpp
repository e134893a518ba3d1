/*
 * Each frame a ray detector, limited to one layer, finds the object under the pointer, and the
 * handler components on that object hear of enter, exit and button release. Hover is settled
 * before clicks, and both pass through the same event data. Disabling delivers the exit still owed
 * to the hovered object.
 */
#include "run/scenes/TablePointer.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/EventHandlers.h"
#include "framework/input/MyInput.h"

namespace Game::Scene {
namespace {

// Calls each component of the Handler type on the object; a null object is passed over.
template <class Handler, class Call>
void Tell(engine::GameObject* object, Call call) {
  if (!object) return;
  for (Handler* handler : object->GetComponents<Handler>()) call(*handler);
}

}  // namespace

void TablePointer::MakePointable(engine::GameObject& object) { object.SetLayer(engine::LayerMask::Define(Layer)); }

void TablePointer::Awake() {
  // MakePointable defines the layer too, so neither has to run before the other.
  engine::LayerMask::Define(Layer);
  detector_.layerMask = engine::LayerMask::GetMask({Layer});
}

void TablePointer::Update() {
  engine::ui::PointerEventData data;
  detector_.RaycastHoverDetect(
      [&](engine::GameObject* entered) {
        Tell<engine::ui::IPointerEnterHandler>(entered, [&](auto& h) { h.OnPointerEnter(data); });
      },
      [&](engine::GameObject* left) {
        Tell<engine::ui::IPointerExitHandler>(left, [&](auto& h) { h.OnPointerExit(data); });
      });
  const engine::ui::PointerButton buttons[] = {engine::ui::PointerButton::Left, engine::ui::PointerButton::Right};
  // The index serves twice: as the detector's button number and as the place in the array, 0 for
  // left and 1 for right.
  for (int button = 0; button < 2; ++button) {
    data.button = buttons[button];
    detector_.OnMouseClick(
        [&](engine::GameObject* clicked) {
          Tell<engine::ui::IPointerClickHandler>(clicked, [&](auto& h) { h.OnPointerClick(data); });
        },
        button, Quillmoor::RayDetector::ClickType::ButtonUp);
  }
}

void TablePointer::OnDisable() {
  // Update no longer runs to notice the pointer leaving, so without this exit a hovered card would
  // stay raised.
  if (engine::BoxCollider* hovered = detector_.currentHitCollider.Get()) {
    engine::ui::PointerEventData data;
    Tell<engine::ui::IPointerExitHandler>(hovered->gameObject(), [&](auto& h) { h.OnPointerExit(data); });
  }
  detector_.currentHitCollider.Reset();
}

}  // namespace Game::Scene
