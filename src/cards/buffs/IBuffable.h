// The contract that tells buffs from other skills: a layer count, a harmful flag,
// the owning manager, firing the effect now and whether more layers may be
// added. The skill manager, icon strips, merges and the add check look only at it.
#pragma once
#include <functional>

namespace Game::Cards {
class CardDriver;
}

namespace Game::Cards::Buff {

class CardSkillManager;

class IBuffable {
 public:
  virtual ~IBuffable() = default;
  virtual bool IsOverlapable() const = 0;
  virtual int Layer() const = 0;
  virtual void SetLayer(int value) = 0;
  virtual bool IsDebuff() const = 0;
  virtual void SetIsDebuff(bool value) = 0;
  virtual void SetBuffManager(CardSkillManager* manager) = 0;
  virtual void Trigger(int incentive, CardDriver* driver, std::function<void(CardDriver*)> OnKill) = 0;
  virtual bool IsAbleToAdd() = 0;
};

}  // namespace Game::Cards::Buff
