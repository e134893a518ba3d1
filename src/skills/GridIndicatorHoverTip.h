// The tooltip of a cell that carries one or more skill outlines (the boss's and
// the slow walker's move previews). It sits on the cell's object and is shared
// by every outline drawn there, showing the newest outline's text; it removes
// itself when the last outline goes. Pointing at the cell shows the interface's
// main description window of the interface's tooltip host (IDescriber), which
// sits above the skills; without one nothing is shown.
#pragma once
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

class GridIndicatorHoverTip : public engine::Behaviour {
 public:
  static inline const glm::vec3 HoverOffset{0.2f, 0.08f, 0.0f};

  int sourceCount = 0;
  std::optional<Game::UI::DescriberMessage> message;

  void AddSource(const std::string& content);
  void RemoveSource();
  // Hides the main window when it already exists and shows this cell; never makes it.
  void Hide();

  void OnMouseEnter();
  void OnMouseExit() { Hide(); }

  void Update() override;
  void OnDisable() override { Hide(); }

 private:
  Quillmoor::RayDetector hover_;
  bool hovered_ = false;
};

}  // namespace Game::Cards::Skill
