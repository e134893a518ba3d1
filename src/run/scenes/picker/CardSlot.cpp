/*
 * Holds at most one display card, always a copy that the slot made itself. Receive replaces the
 * held card and slides the new copy in from where the picked one lay; Clear destroys it, while
 * DetachCurrentCard gives it up alive. ReturnHeldCard builds on the latter to fly a card back to
 * the picker, which finds its place again through the ReturnID carried over in Receive.
 */
#include "run/scenes/picker/CardSlot.h"

#include "cards/view/CardForDisplay.h"
#include "cards/view/ICardView.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/Audio3DManager.h"
#include "run/scenes/picker/CardDisplayer.h"

namespace Game::Scene {

void CardSlot::Receive(Game::UI::CardForDisplay* card) {
  // Runs before the checks, so receiving null, or a card without a template, also empties the
  // slot.
  Clear();
  if (!card || !card->sourceTemplate) return;
  engine::GameObject* object = engine::Instantiate(*card->sourceTemplate, &transform());
  auto* copy = object ? object->GetComponent<Game::UI::CardForDisplay>() : nullptr;
  if (!copy) {
    if (object) engine::Destroy(object);
    return;
  }
  copy->sourceTemplate = card->sourceTemplate;
  copy->Init(card->card);
  copy->ReturnID = card->ReturnID;
  // Starts at the picked card's world position, so the copy seems to leave the grid.
  object->transform().SetPosition(card->transform().position());
  // It lies as the slot does, whatever the grid's tilt.
  object->transform().SetRotation(displayPos ? displayPos->transform().rotation() : transform().rotation());
  // Keeps the picked card's world size under the slot's own scale: a world scale of 0.5 under a
  // slot scaled by 2 gives a local scale of 0.25.
  object->transform().SetLocalScale(card->transform().lossyScale() / transform().lossyScale());
  if (copy->cardView) copy->cardView->ResetPos();
  currentCard = copy;
  const glm::vec3 target = displayPos ? displayPos->transform().position() : transform().position();
  engine::Ref<CardSlot> self(this);
  engine::Ref<Game::UI::CardForDisplay> held(copy);
  engine::tween::MoveTo(object->transform(), target, receiveTweenDuration)->SetEase(receiveTweenEase).OnComplete([self, held] {
    // The slot may have been cleared, refilled or detached during the slide; only the copy it
    // still holds may be settled into place.
    if (!self || !held || self->currentCard.Get() != held.Get()) return;
    engine::Transform& place = self->displayPos ? self->displayPos->transform() : self->transform();
    held->transform().SetParent(&place, true);
    held->transform().SetLocalPosition(glm::vec3(0.0f));
    if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
      audio->PlayAtPosition("tap", self->transform().position(), 1.0f);
  });
}

// The caller takes over the card and has to destroy it.
Game::UI::CardForDisplay* CardSlot::DetachCurrentCard() {
  Game::UI::CardForDisplay* held = currentCard.Get();
  currentCard.Reset();
  return held;
}

void CardSlot::Clear() {
  if (currentCard) engine::Destroy(currentCard->gameObject());
  currentCard.Reset();
}

void CardSlot::Select() {
  // Listeners run before this outline is lit; in the merge scene that is when the other slot is
  // unlit.
  OnSelectEvent.Invoke();
  if (outLineRenderer && outLineRenderer->material())
    outLineRenderer->material()->SetColor(EmissionProperty, engine::Color(2, 2, 2, 2));
}

void CardSlot::CancleSelect() {
  if (outLineRenderer && outLineRenderer->material())
    outLineRenderer->material()->SetColor(EmissionProperty, engine::Color(0, 0, 0, 1));
}

}  // namespace Game::Scene

namespace Game::Scene {

void ReturnHeldCard(CardSlot& slot, CardDisplayer& displayer, float seconds) {
  Game::UI::CardForDisplay* held = slot.DetachCurrentCard();
  if (!held) return;
  // The slide into the slot may still be running and would pull the card against the flight back.
  engine::tween::Tweens::Kill(&held->transform());
  held->transform().SetParent(&displayer.transform(), true);
  engine::Ref<CardDisplayer> picker(&displayer);
  engine::Ref<Game::UI::CardForDisplay> card(held);
  engine::tween::MoveTo(held->transform(), displayer.GetCardPositionForIndex(held->ReturnID), seconds)
      ->SetEase(engine::tween::Ease::OutCubic)
      .OnComplete([picker, card] {
        if (!card) return;
        // ReturnCard rebuilds the page with a fresh display card, so the one that flew is no
        // longer needed. It is destroyed even when the picker has gone.
        if (picker) picker->ReturnCard(card.Get());
        engine::Destroy(card->gameObject());
      });
}

}  // namespace Game::Scene
