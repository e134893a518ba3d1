// A panel that owns the screen while it is open: opening takes its input handle
// (so gameplay reads see nothing), fades the panel in and lets it catch the
// pointer; closing fades it out, hides it and gives the handle back. A panel
// that is disabled or destroyed while open gives its handle back too, so a scene
// that is left never keeps input locked.
#pragma once
#include <string>

#include "engine/Behaviour.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Game::UI::Kit {

class ModalPanel : public engine::Behaviour {
 public:
  static constexpr float FadeSeconds = 0.2f;

  std::string handleName = "UI";
  engine::ui::CanvasGroup* canvasGroup = nullptr;

  void Awake() override;
  void Open();
  void Close();
  bool IsOpen() const { return open_; }
  void OnDisable() override;

 private:
  void Fade(float to, bool hideAtEnd);
  void GiveBackHandle();
  bool open_ = false;
  bool holdsHandle_ = false;
};

}  // namespace Game::UI::Kit
