// The basic attack: every creature carries one, and the attack variants hook
// into it (on-hit and on-kill callbacks, extra lanes) instead of subclassing it.
// Volleys come from the card's multiplier, lanes from its attack modes, and each
// strike searches its target anew and hands one AttackData to the target's driver.
// What a hit looks and sounds like is not written here: each strike raises
// OnAttackHitLanded and the battle's hit feedback reacts.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/IAttackRangeSkill.h"
#include "cards/AttackType.h"
#include "cards/CardEvent.h"
#include "cards/CardSkillBase.h"
#include "cards/ICardBoard.h"

namespace Game::Cards::Skill {

class CS_Attack : public CardSkillBase, public Game::Scene::Battle::IAttackRangeSkill {
 public:
  using KillHandler = std::function<void(CardDriver*)>;

  // Handlers called by the hurt routine when a strike of this attack kills.
  class KillAction {
   public:
    int Add(KillHandler handler) {
      handlers_.emplace_back(++lastId_, std::move(handler));
      return lastId_;
    }
    void Remove(int id) { std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }); }
    bool Empty() const { return handlers_.empty(); }
    void Invoke(CardDriver* victim) const {
      const auto snapshot = handlers_;
      for (const auto& [id, handler] : snapshot)
        if (handler) handler(victim);
    }

   private:
    std::vector<std::pair<int, KillHandler>> handlers_;
    int lastId_ = 0;
  };

  KillAction OnKillAction;
  // Raised with the target at the contact of each strike, before the hit is handed over.
  CardEvent<CardDriver*> OnAttackTarget;

  // The first skill in the owner's list that is, or derives from, CS_Attack.
  static std::shared_ptr<CS_Attack> GetAttackSkill(Card* owner);

  void OnAdd() override;
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  float GetWaitTime() const override { return 0.5f; }

  // A negative count lowers a lane; a lane is never deleted, so the order stays.
  void AddAttackMode(int offset, int addValue);
  std::vector<std::pair<int, int>> GetKeyvaluePairListInAttackModeDic() const { return _attackModeDic; }

  engine::Routine Attack(CardDriver* target, CardDriver* driver, int damage);
  static engine::Routine PlayAttackAnimationAndHit(CardDriver* driver, CardDriver* target, int damage,
                                                   AttackType attackType, KillHandler onKill,
                                                   float attackMultiplierFactor,
                                                   std::function<void(CardDriver*)> onAttackTarget);

  // Every cell the lanes reach from sourceGrid; none without a cell, or for a
  // card that would not attack and need not show its range.
  std::optional<std::vector<CardGrid*>> GetAttackRangeList(CardGrid* sourceGrid) override;

 protected:
  using TargetFinder = std::function<CardDriver*(CardGrid* start, int direction, int range)>;
  // The volleys, lanes and strikes; the subclasses differ only in whom a strike may hit.
  engine::Routine ExecuteWith(CardDriver* driver, TargetFinder findTarget);
  CardDriver* FindOpposingTarget(CardGrid* start, int direction, int range) const;

 private:
  static void HitAtContact(CardDriver* driver, CardDriver* target, int damage, AttackType attackType,
                           const KillHandler& onKill, const std::function<void(CardDriver*)>& onAttackTarget);

  std::vector<std::pair<int, int>> _attackModeDic;
};

}  // namespace Game::Cards::Skill
