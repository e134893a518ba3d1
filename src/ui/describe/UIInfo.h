// Plain pointer triggers of canvas elements: UIInfo shows its authored text
// (in its colour and size, centred) in the scene's main description window
// while the pointer is over the element; UIInfoDynamic shows the line last
// given to it, and nothing before one is given.
#pragma once
#include <optional>
#include <string>

#include "cards/describe/DescriberMessage.h"
#include "engine/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Game::UI {

class UIInfoDynamic : public engine::Behaviour,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler {
 public:
  std::optional<DescriberMessage> message;

  void SetMessage(const DescriberMessage& line) { message = line; }
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  void OnDisable() override;

 protected:
  void HideIfShown();
};

class UIInfo : public UIInfoDynamic {
 public:
  std::string color = "#FFFFFF";
  float size = 24.0f;
  std::string Description;

  // Builds the line from the three fields; call again after changing them.
  void Awake() override;
};

}  // namespace Game::UI
