/*
 * Binds a card to its view and turns pointer events into a health display, a hover animation with
 * sound, and a click event. Init hands the card on and looks up the animator. A view, animator or
 * audio manager that is missing is skipped.
 */
#include "cards/view/CardForDisplay.h"

#include "cards/Card.h"
#include "cards/CardDescriber.h"
#include "cards/view/ICardView.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "framework/audio/Audio3DManager.h"

namespace Game::UI {

void CardForDisplay::Init(std::shared_ptr<Game::Cards::Card> shown) {
  card = std::move(shown);
  animator = gameObject()->GetComponent<engine::anim::Animator>();
  if (cardView) cardView->Init(card);
}

std::optional<std::vector<DescriberMessage>> CardForDisplay::GetMessage() {
  if (!card || !card->describer()) return std::nullopt;
  return card->describer()->GetDescriberMessage();
}

// Counts from the first update on and no pointer handler resets it, so the delay holds hover
// effects back only in the card's first 0.3 s.
void CardForDisplay::Update() { EnterTimer += engine::Time::deltaTime; }

void CardForDisplay::OnPointerEnter(engine::ui::PointerEventData&) {
  if (cardView) cardView->SetShowMaxHealth(true);
  if (!PlaysHoverAnimation()) return;
  if (animator) animator->CrossFade("OnPointerEnter", 0.1f);
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayRandomAtPosition(HoverSound, transform().position(), 0.4f, 1.0f);
}

void CardForDisplay::OnPointerExit(engine::ui::PointerEventData&) {
  if (cardView) cardView->SetShowMaxHealth(false);
  // Mute is not tested, so a card muted while pointed at still plays its exit.
  if (EnterTimer >= HoverDelay && animator) animator->CrossFade("OnPointerExit", 0.1f);
}

void CardForDisplay::OnPointerClick(engine::ui::PointerEventData&) {
  if (!IsMute) OnCardClick.Invoke(this);
}

}  // namespace Game::UI
