/*
 * Builds one palette button per listed colour when the component starts; the fields must be filled
 * by then, and later additions to the list get no button.
 */
#include "effects/sketch/ColorOption.h"

#include "effects/sketch/DrawBrush.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace SketchBoard {

void ColorOption::Start() {
  if (!colorButton) return;
  engine::Transform* parent = colorButtonParent ? colorButtonParent : &transform();
  for (const engine::Color& colour : colorList) {
    engine::GameObject* button = engine::Instantiate(*colorButton, parent);
    button->SetActive(true);
    if (auto* image = button->GetComponent<engine::ui::Image>()) image->SetColor(colour);
    if (auto* click = button->GetComponent<engine::ui::Button>()) {
      // The brush is held by Ref and the colour copied into the listener, so a press after the
      // brush has gone does nothing.
      engine::Ref<DrawBrush> target(brush);
      click->onClick.AddListener([target, colour] {
        if (DrawBrush* b = target.Get()) b->brushCol = colour;
      });
    }
  }
}

}  // namespace SketchBoard
