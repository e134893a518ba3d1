/*
 * Hides the shared description window only if it already exists and is following the given target
 * right now.
 */
#include "cards/describe/IDescriber.h"

#include "framework/Service.h"

namespace Game::UI {

void HideMainWindowIfShowingFor(const engine::Transform* target) {
  IDescriber* host = Quillmoor::Service<IDescriber>::Peek();
  IDescriptionWindow* window = host ? host->TryGetMainWindow() : nullptr;
  if (window && window->IsShowingFor(target)) window->Hide();
}

}  // namespace Game::UI
