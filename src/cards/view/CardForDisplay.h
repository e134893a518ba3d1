// One card of a scene's card grid or slot (world view): it describes itself,
// shows its maximum health while pointed at and, once it has been there 0.3 s,
// plays its hover animation and sound; a click (unless muted) is raised as
// OnCardClick.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "cards/describe/IDescriberMessage.h"
#include "engine/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {
struct Template;
namespace anim {
class Animator;
}
}  // namespace engine
namespace Game::Cards {
class Card;
class ICardView;
}  // namespace Game::Cards

namespace Game::UI {

class CardForDisplay : public engine::Behaviour,
                       public IDescriberMessage,
                       public engine::ui::IPointerEnterHandler,
                       public engine::ui::IPointerExitHandler,
                       public engine::ui::IPointerClickHandler {
 public:
  static constexpr float HoverDelay = 0.3f;
  static constexpr const char* HoverSound = "draw";

  int ReturnID = 0;
  std::shared_ptr<Game::Cards::Card> card;
  engine::anim::Animator* animator = nullptr;
  Game::Cards::ICardView* cardView = nullptr;
  float EnterTimer = 0.0f;
  engine::ui::UIEvent<CardForDisplay*> OnCardClick;
  bool IsMute = false;
  // The template it was made from, so a slot can make its own copy; none for a hand-built one.
  const engine::Template* sourceTemplate = nullptr;

  void Init(std::shared_ptr<Game::Cards::Card> shown);
  std::shared_ptr<Game::Cards::Card> GetCard() const { return card; }
  std::optional<std::vector<DescriberMessage>> GetMessage() override;
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
  void Update() override;
  // What a hover does now: the animation and sound only after the delay and unmuted.
  bool PlaysHoverAnimation() const { return EnterTimer >= HoverDelay && !IsMute; }
};

}  // namespace Game::UI
