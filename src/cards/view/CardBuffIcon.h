// One icon of a world card's strip: the skill's icon as a sprite beside the card
// and, for a buff that stacks, its layer count coloured by whether the last
// change was good for the card.
#pragma once
#include "cards/view/ICardIconRenderer.h"
#include "engine/Behaviour.h"

namespace engine {
class SpriteRenderer;
}
namespace engine::ui {
class Text;
}

namespace Game::Cards {

class CardBuffIcon : public engine::Behaviour, public ICardIcon {
 public:
  // 64-pixel icons come out a fifth of a card wide.
  static constexpr float IconPixelsPerUnit = 320.0f;

  engine::ui::Text* layerText = nullptr;
  engine::SpriteRenderer* spriteRenderer = nullptr;

  void Init(Skill::CardSkillBase* skill) override;
  void UpdateText(Skill::CardSkillBase* cardSkillBase, int layer) override;
  void Release() override;
};

}  // namespace Game::Cards
