/*
 * Shows a short tip through the registered tip panel, or does nothing without one.
 */
#include "run/scenes/ISceneDialogs.h"

#include "framework/Service.h"

namespace Game::Scene {

void ShowUserTip(const std::string& content) {
  if (IUserTip* tip = Quillmoor::Service<IUserTip>::Get()) tip->Alert(content, IUserTip::TipSeconds);
}

}  // namespace Game::Scene
