// One offered card of a card choice. It lies face down until it is turned (at
// once when the card-flip setting is off, else by a first click), rises and
// turns a little under the pointer, and is taken by a click: at once in the
// mouse click mode, through the confirm button in the touch click mode, where
// marking a card outlines it alone.
#pragma once
#include <functional>
#include <random>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "framework/event/IEventMessage.h"

namespace Game::Cards {
class CardDriver;
}

namespace Game::Scene {

// Raised when a card is marked for confirmation in the touch click mode.
struct OnSelectOneCardOptionMessage : Quillmoor::Event::IEventMessage {};

class CardOptionReceiver : public engine::Behaviour,
                           public engine::ui::IPointerEnterHandler,
                           public engine::ui::IPointerExitHandler,
                           public engine::ui::IPointerClickHandler {
 public:
  static constexpr float TurnSeconds = 0.3f;
  static constexpr float HoverSeconds = 0.2f;
  static constexpr float HoverHeight = 0.04f;
  static constexpr float MinHoverYaw = -7.0f;
  static constexpr float MaxHoverYaw = 6.0f;

  engine::Ref<Game::Cards::CardDriver> driver;
  std::function<void(Game::Cards::CardDriver*)> OnSelectEvent;
  bool IsTurnFront = false;
  bool isSelectable = true;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  void OnPointerClick(engine::ui::PointerEventData& eventData) override;

  void SetSelectable(bool value) { isSelectable = value; }
  void TurnFront();
  void Choose();

 private:
  void OnOtherMarked(OnSelectOneCardOptionMessage*);
  void SetHoverInfo(bool enabled);
  void SetOutline(bool active);
  bool started_ = false;
  bool listening_ = false;
  std::minstd_rand yawDraw_{std::random_device{}()};
};

}  // namespace Game::Scene
