// The icon strip a card view carries: one small icon per visible skill, tag and
// buff. The world and the canvas strip share this contract so that the card
// driver and the views can rebuild or recount a strip without knowing which one it is.
#pragma once
#include <memory>
#include <vector>

namespace Game::Cards {
namespace Skill {
class CardSkillBase;
}
namespace Buff {
class CardBuff;
}

class ICardIconRenderer {
 public:
  virtual ~ICardIconRenderer() = default;
  virtual void Clear() = 0;
  virtual void UpdateLayerText(Buff::CardBuff* targetBuff, int oldVal, int newVal) = 0;
  virtual void UpdateView(const std::vector<std::shared_ptr<Skill::CardSkillBase>>& skillList) = 0;
};

// One icon of a strip; the strip makes it, feeds it and destroys it through Release.
class ICardIcon {
 public:
  virtual ~ICardIcon() = default;
  virtual void Init(Skill::CardSkillBase* skill) = 0;
  virtual void UpdateText(Skill::CardSkillBase* cardSkillBase, int layer) = 0;
  virtual void Release() = 0;
};

}  // namespace Game::Cards
