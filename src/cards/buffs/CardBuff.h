// The base of the buffs: a skill with a layer count capped at 99 (not kept above
// 0: weakening effects give "Power" negative layers), an event for every layer
// write, a harmful flag and a reference to the manager that owns it. Buffs are
// asked for by asset name through the skill manager, never constructed by the
// code that wants them.
#pragma once
#include <functional>

#include "cards/CardEvent.h"
#include "cards/CardSkillBase.h"
#include "cards/buffs/IBuffable.h"

namespace Game::Cards::Buff {

class CardBuff : public Skill::CardSkillBase, public IBuffable {
 public:
  CardBuff() = default;

  int MaxLayer = 99;

  // (buff, old layer, stored layer), raised by every write, also an unchanged one.
  CardEvent<CardBuff*, int, int>& OnLayerChangeEvent() { return onLayerChangeEvent_; }

  bool IsOverlapable() const final { return isOverlapable_; }
  int Layer() const final { return layer_; }
  // Stores min(value, MaxLayer), with no lower bound.
  void SetLayer(int value) final;
  bool IsDebuff() const final { return isDebuff_; }
  void SetIsDebuff(bool value) final { isDebuff_ = value; }
  void SetBuffManager(CardSkillManager* owner) final { manager = owner; }

  // Fires the effect now; nothing in the base.
  void Trigger(int incentive, CardDriver* driver, std::function<void(CardDriver*)> OnKill) override {}
  // Whether layers may be added now; must work on a probe that has only its card and manager.
  bool IsAbleToAdd() override { return true; }

 protected:
  CardSkillManager* manager = nullptr;

 private:
  CardEvent<CardBuff*, int, int> onLayerChangeEvent_;
  bool isOverlapable_ = true;
  int layer_ = 0;
  bool isDebuff_ = false;
};

}  // namespace Game::Cards::Buff
