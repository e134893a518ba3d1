// The drawing panel of the painting event: the drawing board framed with
// confirm and cancel buttons, the palette and the size slider, and the card's
// present picture beside it. Confirm hands the drawn picture to the confirm
// callback, cancel calls the cancel callback; both are cleared first and the
// panel is hidden first, so each runs at most once per opening.
#pragma once
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "events/gameevent/IEventDrawingPanel.h"
#include "framework/BaseMonoManager.h"

namespace engine {
class GameObject;
class Sprite;
class Texture;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace SketchBoard {
class DrawBoard;
}

namespace Game::UI {

class DrawBroadPanel : public Quillmoor::BaseMonoManager<DrawBroadPanel>, public Game::GameEvent::IEventDrawingPanel {
 public:
  engine::Ref<engine::GameObject> main;
  SketchBoard::DrawBoard* drawBroad = nullptr;
  engine::ui::Button* ConfirmButton = nullptr;
  engine::ui::Button* CancelButton = nullptr;
  engine::ui::Image* originCardImage = nullptr;
  std::function<void(std::shared_ptr<engine::Texture>)> onConfirm;
  std::function<void()> onCancel;

  // The panel on its own canvas under the scene object, hidden.
  static DrawBroadPanel* Build(engine::GameObject& sceneRoot);

  void Awake() override;
  // The buttons' listeners are added here (Build sets them after Awake).
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OpenForDrawing(std::function<void(std::shared_ptr<engine::Texture>)> onConfirmed,
                      std::function<void()> onCancelled) override;
  void SetOriginCardImage(std::shared_ptr<engine::Sprite> sprite) override;
  void ClearCallbacks();
  void GetTexture();
  void Cancel();

  bool IsOpen() const;

 private:
  void Show();
  void Hide();
  void Listen();
  bool listening_ = false;
};

}  // namespace Game::UI
