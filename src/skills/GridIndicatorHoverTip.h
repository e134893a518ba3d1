// The tooltip of a cell that carries one or more skill outlines (the boss's and
// the slow walker's move previews). It sits on the cell's object and is shared
// by every outline drawn there, showing the newest outline's text; it removes
// itself when the last outline goes. Pointing at the cell shows the interface's
// main description window, which sits above the skills and is reached through
// the finder that start-up registers; without one nothing is shown.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "cards/describe/DescriberMessage.h"
#include "engine/Behaviour.h"
#include "framework/input/RayDetector.h"

namespace engine {
class Transform;
}

namespace Game::Cards::Skill {

// The interface's main description window, as far as cell tooltips use it.
class IDescriptionWindow {
 public:
  virtual ~IDescriptionWindow() = default;
  virtual void Show(const Game::UI::DescriberMessage& message) = 0;
  virtual void SetPos(engine::Transform* followTarget, const glm::vec3& offset) = 0;
  virtual void Hide() = 0;
};

class GridIndicatorHoverTip : public engine::Behaviour {
 public:
  static inline const glm::vec3 HoverOffset{0.2f, 0.08f, 0.0f};
  // The main window; `create` makes it on first use, otherwise only an existing one is given.
  static inline std::function<IDescriptionWindow*(bool create)> MainWindowFinder;

  int sourceCount = 0;
  std::optional<Game::UI::DescriberMessage> message;

  void AddSource(const std::string& content);
  void RemoveSource();
  // Hides the main window when it exists; never makes it.
  static void Hide();

  void OnMouseEnter();
  void OnMouseExit() { Hide(); }

  void Update() override;
  void OnDisable() override { Hide(); }

 private:
  Quillmoor::RayDetector hover_;
  bool hovered_ = false;
};

}  // namespace Game::Cards::Skill
