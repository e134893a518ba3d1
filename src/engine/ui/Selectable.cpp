/*
 * Chooses the tint of a widget's graphic from its pointer flags and its interactability, anew on
 * every LateUpdate, so setters and pointer handlers only store flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

bool Selectable::IsInteractable() const { return interactable_ && groupsAbove_.StateOf(gameObject()).interactable; }

void Selectable::ApplyTint() {
  Graphic* graphic = targetGraphic ? targetGraphic : GetComponent<Graphic>();
  if (!graphic) return;
  // Disabled wins over the rest, and pressed needs the pointer still inside: moving off while held
  // shows normalColor.
  Color c = !IsInteractable() ? colors.disabledColor
            : down_ && inside_ ? colors.pressedColor
            : inside_          ? colors.highlightedColor
                               : colors.normalColor;
  graphic->stateTint = c * colors.colorMultiplier;
}

void Selectable::OnDisable() {
  inside_ = down_ = false;
  ApplyTint();
}

}  // namespace engine::ui
