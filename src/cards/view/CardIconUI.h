// One icon of a canvas card's strip: the skill's icon as an image and, for a
// buff that stacks, its layer count coloured by whether the last change was good
// for the card.
#pragma once
#include "cards/view/ICardIconRenderer.h"
#include "engine/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Game::Cards {

class CardIconUI : public engine::Behaviour, public ICardIcon {
 public:
  engine::ui::Text* layerText = nullptr;
  engine::ui::Image* image = nullptr;

  void Init(Skill::CardSkillBase* skill) override;
  void UpdateText(Skill::CardSkillBase* cardSkillBase, int layer) override;
  void Release() override;
};

}  // namespace Game::Cards
