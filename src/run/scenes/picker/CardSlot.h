// The place on the table that receives a picked card: it makes its own copy of
// the display card and slides it into place. Selecting a slot lights its outline.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Multicast.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine
namespace Game::UI {
class CardForDisplay;
}

namespace Game::Scene {

class CardSlot : public engine::Behaviour, public engine::ui::IPointerClickHandler {
 public:
  static constexpr const char* EmissionProperty = "_EmissionColor";

  engine::Ref<engine::GameObject> displayPos;
  engine::Ref<engine::Renderer> outLineRenderer;
  engine::Ref<Game::UI::CardForDisplay> currentCard;
  Quillmoor::Multicast OnSelectEvent;
  float receiveTweenDuration = 0.3f;
  engine::tween::Ease receiveTweenEase = engine::tween::Ease::OutCubic;

  void Receive(Game::UI::CardForDisplay* card);
  Game::UI::CardForDisplay* GetCurrentCard() const { return currentCard.Get(); }
  // The held card, forgotten without being destroyed.
  Game::UI::CardForDisplay* DetachCurrentCard();
  void Clear();
  void Select();
  void CancleSelect();
  // A click on the slot selects it.
  void OnPointerClick(engine::ui::PointerEventData&) override { Select(); }
};

}  // namespace Game::Scene

namespace Game::Scene {

class CardDisplayer;

// The slot's held card flies back to its grid place, goes back into the picker
// and is destroyed; nothing without a held card.
void ReturnHeldCard(CardSlot& slot, CardDisplayer& displayer, float seconds);

}  // namespace Game::Scene
