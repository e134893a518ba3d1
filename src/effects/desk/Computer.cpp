/*
 * Switches between two states on IsEnter. Outside, Update ray casts mouse presses to find clicks
 * on the computer; inside, it drives the forwarder and watches for the ways out. One call runs
 * only one of the two branches, so the click that enters is not forwarded to the screen by the
 * same Update.
 */
#include "effects/desk/Computer.h"

#include "effects/desk/UIClickForwarder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Game::Desk {

void Computer::OnPointerClick(engine::ui::PointerButton button) {
  if (button != engine::ui::PointerButton::Left || IsEnter) return;
  IsEnter = true;
  if (engine::VirtualCamera* camera = virtualCamera.Get()) camera->priority = EnteredPriority;
}

void Computer::Update() {
  if (!IsEnter) {
    // The computer hears clicks on its own collider.
    for (int button = 0; button < 2; ++button) {
      if (!engine::Input::GetMouseButtonDown(button)) continue;
      engine::Camera* view = engine::Camera::main();
      engine::RaycastHit hit;
      if (!view || !engine::Physics::Raycast(view->ScreenPointToRay(glm::vec2(engine::Input::mousePosition())), hit))
        continue;
      // The collider that was hit may sit on a child object, so the walk goes up the parents until
      // it meets this computer's transform.
      for (engine::Transform* t = hit.transform(); t; t = t->parent())
        if (t == &transform()) {
          // Right presses arrive here as well; OnPointerClick turns them away.
          OnPointerClick(static_cast<engine::ui::PointerButton>(button));
          break;
        }
    }
    return;
  }
  // Runs before the check for leaving, so a hover that begins in this very frame is still ended by
  // ForgetHovered inside Leave.
  if (UIClickForwarder* forwarder = uiClickForwarder.Get()) forwarder->OnUpdate();
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) || engine::Input::GetMouseButtonDown(1)) Leave();
}

void Computer::Leave() {
  IsEnter = false;
  // The priority goes back to 0, not to whatever it was before entering.
  if (engine::VirtualCamera* camera = virtualCamera.Get()) camera->priority = 0;
  if (UIClickForwarder* forwarder = uiClickForwarder.Get()) forwarder->ForgetHovered();
}

}  // namespace Game::Desk
