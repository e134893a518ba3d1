/*
 * Drives a button's glow, tint, sound and animation from pointer events and the interactable flag.
 * Awake records the tints that SetInteractable writes back on re-enabling, so it has to run before
 * the button is first greyed out.
 */
#include "framework/dressing/Button3D.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/Audio3DManager.h"

void Button3D::Awake() {
  animator = gameObject()->GetComponent<engine::anim::Animator>();
  if (rendererGroup) originalTintColors = rendererGroup->GetTintColors();
}

void Button3D::OnPointerEnter(engine::ui::PointerEventData&) {
  if (interactable_ && rendererGroup) rendererGroup->SetColor(EmissionPropertyName, EmissionHighLightColor);
}

// The flag is not checked, so a button disabled under the pointer can still go dark.
void Button3D::OnPointerExit(engine::ui::PointerEventData&) {
  if (rendererGroup) rendererGroup->SetColor(EmissionPropertyName, engine::Colors::black);
}

void Button3D::OnPointerClick(engine::ui::PointerEventData&) {
  if (!interactable_) return;
  OnClick.Invoke();
  if (ClickSound)
    if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
      audio->PlayAtPosition(ClickSound, transform().position(), 1.0f, 1.0f);
  if (engine::anim::Animator* live = animator.Get()) live->Play(ClickAnimation);
}

void Button3D::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  if (!rendererGroup) return;
  // The glow is cleared in both directions; after re-enabling, it returns with the next pointer
  // enter.
  rendererGroup->SetColor(EmissionPropertyName, engine::Colors::black);
  if (interactable)
    rendererGroup->RestoreTintColors(&originalTintColors);
  else
    rendererGroup->SetTintColor(DisabledColor);
}
