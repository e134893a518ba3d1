// A button made of a sprite standing in the 3D menu scene: it glows while the
// pointer rests on it, plays its sounds, and raises OnClick when clicked. A
// locked button is greyed and ignores hover and click; leaving it still clears
// the glow. The menu's pointer (MainMenuPanel) sends it enter, exit and click.
#pragma once
#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/render/Color.h"
#include "framework/Multicast.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}

namespace Game::UI {

class SpriteButton : public engine::Behaviour {
 public:
  static inline const engine::Color LockedColor{0.5f, 0.5f, 0.5f, 1.0f};

  engine::SpriteRenderer* _renderer = nullptr;
  Quillmoor::Multicast OnClick;
  std::string BseColorName = "_BaseColor";
  std::string EmissionName = "_EmissionColor";
  std::string ClickAudioAssetId;
  std::string MouseEnterAudioAssetId;
  engine::Color HighLightEmissionColor{0.35f, 0.3f, 0.15f, 1.0f};
  bool IsLocked = false;

  void Awake() override;

  void Lock();
  void UnLock();
  virtual void OnPointerEnter();
  virtual void OnPointerExit();
  virtual void OnPointerClick();

 private:
  void SetColour(const std::string& property, const engine::Color& colour);
  void SetLabelsDimmed(bool dimmed);
  std::map<const engine::TextRenderer*, engine::Color> labelColours_;
  void PlaySound(const std::string& id);
};

}  // namespace Game::UI
