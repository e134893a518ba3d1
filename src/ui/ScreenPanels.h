// The panels of the game scene that describe and show cards on the screen: the
// tooltip host and its hover checker, the floating combat texts, the card
// flights and the card list with its picker, each on a screen canvas of its
// own, in that order under `parent` (the scene root when none).
#pragma once

namespace engine {
class Transform;
}

namespace Game::UI {

class ScreenPanels {
 public:
  static void Build(engine::Transform* parent = nullptr);
};

}  // namespace Game::UI
