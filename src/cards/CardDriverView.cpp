// Every call the driver makes on its view, in one place: the view is the card
// views' interface, and the driver only asks it for effects and its transform.
#include "cards/CardDriver.h"
#include "cards/Card.h"
#include "cards/view/ICardIconRenderer.h"
#include "cards/view/ICardView.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

namespace Game::Cards {

// A view set by the template is kept; otherwise the children are searched. Without any view the
// other calls here do nothing.
void CardDriver::InitView() {
  if (!CardView) CardView = gameObject()->GetComponentInChildren<ICardView>(true);
  if (CardView) CardView->Init(card_);
}

engine::Transform* CardDriver::ViewTransform() const { return CardView ? CardView->Transform() : nullptr; }

// The animator is looked up on each call, and a state it lacks leaves the current animation
// running.
void CardDriver::PlayViewAnimation(const std::string& state) {
  engine::Transform* view = ViewTransform();
  if (!view) return;
  auto* animator = view->gameObject()->GetComponentInChildren<engine::anim::Animator>(true);
  if (animator && animator->HasState(state)) animator->Play(state);
}

void CardDriver::ResetViewPos() {
  if (CardView) CardView->ResetPos();
}

void CardDriver::SetViewCostTextColor(const engine::Color& color) {
  if (CardView) CardView->SetCostTextColor(color);
}

// The three times follow one another: the hurt routine's 0.1, 0.2 and 0.2 make a flash of half a
// second.
void CardDriver::FlashView(const engine::Color& color, float inTime, float waitTime, float outTime) {
  if (CardView) CardView->Flash(color, inTime, waitTime, outTime);
}

void CardDriver::ShakeView() {
  if (CardView) CardView->Shake();
}

// Only starts the animation; DestroySelf does the waiting, for DeathAnimationSeconds.
void CardDriver::PlayViewDeathAnimation() {
  if (CardView) CardView->PlayDeathAnimation();
}

// A view may have no buff renderer, and the layer change is then not drawn.
void CardDriver::UpdateViewLayerText(Buff::CardBuff* buff, int oldLayer, int newLayer) {
  if (CardView && CardView->BuffRenderer()) CardView->BuffRenderer()->UpdateLayerText(buff, oldLayer, newLayer);
}

// Needs no event data, so code can show the maximum health without a pointer event.
void CardDriver::OnPointerEnter() {
  if (CardView) CardView->SetShowMaxHealth(true);
}

void CardDriver::OnPointerExit() {
  if (CardView) CardView->SetShowMaxHealth(false);
}

}  // namespace Game::Cards
