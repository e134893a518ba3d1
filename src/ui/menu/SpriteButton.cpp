/*
 * Shows a button's state through two separate material colours, the base colour for locked and the
 * emission colour for hover, so changing one leaves the other alone. The owner of the pointer
 * calls the OnPointer methods, and an unlocked click goes out through OnClick.
 */
#include "ui/menu/SpriteButton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/audio/Audio3DManager.h"

namespace Game::UI {

void SpriteButton::Awake() {
  _renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!_renderer) engine::Log::Error("[SpriteButton] needs a sprite renderer on " + gameObject()->name());
}

void SpriteButton::SetColour(const std::string& property, const engine::Color& colour) {
  if (!_renderer) return;
  if (engine::Material* material = _renderer->material()) material->SetColor(property, colour);
}

void SpriteButton::PlaySound(const std::string& id) {
  // An empty id is a button without that sound.
  if (id.empty()) return;
  if (auto* sound = Quillmoor::Audio::Audio3DManager::Instance())
    sound->PlayAtPosition(id, transform().position(), 1.0f, 1.0f);
}

void SpriteButton::Lock() {
  SetColour(BseColorName, LockedColor);
  SetLabelsDimmed(true);
  IsLocked = true;
}

void SpriteButton::UnLock() {
  SetColour(BseColorName, engine::Color(1, 1, 1, 1));
  SetLabelsDimmed(false);
  IsLocked = false;
}

// The words on the board grey with it, so a locked button reads as one.
void SpriteButton::SetLabelsDimmed(bool dimmed) {
  for (auto* label : gameObject()->GetComponentsInChildren<engine::TextRenderer>(true)) {
    // try_emplace stores a label's colour only the first time the label is seen, so locking twice
    // does not darken it twice: a red of 0.8 becomes 0.4 and stays 0.4, and UnLock brings back
    // 0.8.
    auto [it, added] = labelColours_.try_emplace(label, label->color);
    label->color = dimmed ? it->second * LockedColor : it->second;
  }
}

void SpriteButton::OnPointerEnter() {
  if (IsLocked) return;
  SetColour(EmissionName, HighLightEmissionColor);
  PlaySound(MouseEnterAudioAssetId);
}

void SpriteButton::OnPointerExit() { SetColour(EmissionName, engine::Color(0, 0, 0, 1)); }

void SpriteButton::OnPointerClick() {
  if (IsLocked) return;
  PlaySound(ClickAudioAssetId);
  OnClick.Invoke();
}

}  // namespace Game::UI
