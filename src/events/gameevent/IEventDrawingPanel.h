// What the painting request asks of the drawing panel: show the card's present
// picture beside the board and open the board, calling back once with the
// drawn picture (confirmed) or without one (cancelled). The panel belongs to
// the interface, above the events, and registers itself as this service while
// it is enabled.
#pragma once
#include <functional>
#include <memory>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace Game::GameEvent {

class IEventDrawingPanel {
 public:
  virtual ~IEventDrawingPanel() = default;
  virtual void SetOriginCardImage(std::shared_ptr<engine::Sprite> sprite) = 0;
  // Exactly one of the two runs, once, after the panel is hidden; the texture
  // may be none when there is no board to read.
  virtual void OpenForDrawing(std::function<void(std::shared_ptr<engine::Texture>)> onConfirmed,
                              std::function<void()> onCancelled) = 0;
};

}  // namespace Game::GameEvent
