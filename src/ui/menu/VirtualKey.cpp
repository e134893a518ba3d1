/*
 * Drives the look and click of one key: entering tweens the scales of background and letter and
 * swaps the background colour, leaving reverses both, and a click goes out through OnClick. Start
 * reads the background's colour, which the exit puts back.
 */
#include "ui/menu/VirtualKey.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {
namespace {

// The running tween is killed first; otherwise a quick enter and exit would leave two tweens
// pulling one scale towards different sizes. Either part may be null.
void ScaleBoth(engine::ui::Image* image, engine::ui::Text* text, float imageScale, float textScale) {
  if (image) {
    engine::tween::Tweens::Kill(&image->transform());
    engine::tween::ScaleTo(image->transform(), imageScale, 0.2f);
  }
  if (text) {
    engine::tween::Tweens::Kill(&text->transform());
    engine::tween::ScaleTo(text->transform(), textScale, 0.2f);
  }
}

}  // namespace

void VirtualKey::Start() {
  if (auto* background = image.Get()) originColor = background->color();
}

void VirtualKey::InitChar(char c) {
  if (auto* text = tmpText.Get()) text->SetText(std::string(1, c));
}

void VirtualKey::OnPointerEnter(engine::ui::PointerEventData&) {
  ScaleBoth(image.Get(), tmpText.Get(), 1.1f, 1.4f);
  if (auto* background = image.Get()) background->SetColor(HighLightColor);
}

void VirtualKey::OnPointerExit(engine::ui::PointerEventData&) {
  ScaleBoth(image.Get(), tmpText.Get(), 1.0f, 1.0f);
  if (auto* background = image.Get()) background->SetColor(originColor);
}

void VirtualKey::OnPointerClick(engine::ui::PointerEventData&) { OnClick.Invoke(); }

}  // namespace Game::UI
