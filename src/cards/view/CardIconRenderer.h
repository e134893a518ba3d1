// The icon strip of a world card: one CardBuffIcon per visible skill, laid out
// in columns of `countPerCol` that grow to the left of `StartRoot`. Rebuilt from
// scratch on every skill change; a buff's count follows each layer change.
#pragma once
#include <map>

#include <glm/glm.hpp>

#include "cards/view/CardBuffIcon.h"
#include "cards/view/ICardIconRenderer.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
struct Template;
class Transform;
}  // namespace engine

namespace Game::Cards::Buff {

class CardIconRenderer : public engine::Behaviour, public ICardIconRenderer {
 public:
  int countPerCol = 3;
  const engine::Template* iconPrefab = nullptr;
  engine::Transform* StartRoot = nullptr;
  glm::vec2 Space{0.2f, 0.2f};
  std::map<Skill::CardSkillBase*, engine::Ref<CardBuffIcon>> icons;

  void Clear() override;
  // The new layer goes to the icon, so its colour tells buff from debuff.
  void UpdateLayerText(CardBuff* targetBuff, int oldVal, int newVal) override;
  void UpdateView(const std::vector<std::shared_ptr<Skill::CardSkillBase>>& skillList) override;

  glm::vec2 CalculateLocalPos(int index) const;
};

}  // namespace Game::Cards::Buff
