// The icon strip of a canvas card: one CardIconUI per visible skill, parented to
// the strip, whose layout group places them. A buff's count shows the colour of
// its last change, so a buff losing layers reads red here.
#pragma once
#include <map>

#include "cards/view/CardIconUI.h"
#include "cards/view/ICardIconRenderer.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
struct Template;
}

namespace Game::Cards {

class CardIconRendererUI : public engine::Behaviour, public ICardIconRenderer {
 public:
  const engine::Template* iconPrefab = nullptr;
  std::map<Skill::CardSkillBase*, engine::Ref<CardIconUI>> icons;

  void Clear() override;
  // The change (new - old) goes to the icon.
  void UpdateLayerText(Buff::CardBuff* targetBuff, int oldVal, int newVal) override;
  void UpdateView(const std::vector<std::shared_ptr<Skill::CardSkillBase>>& skillList) override;
};

}  // namespace Game::Cards
