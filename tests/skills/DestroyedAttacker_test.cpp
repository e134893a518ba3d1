// The skills that answer a hit or a death by reaching back to the striker: when
// the striker's object is destroyed while the hit still waits, they find it gone.
#include "cards/buffs/Buff_SunBean.h"
#include "engine/Object.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using DestroyedAttackerTest = CardSkillsTest;

TEST_F(DestroyedAttackerTest, ReactionsToAStrikerDestroyedDuringTheHitFindItGone) {
  struct Case {
    const char* skill;  // granted to the victim; empty for thorns
    int thorns;
  };
  const Case cases[] = {{"SunBean", 0}, {"PoisonousPotato", 0}, {"PotatoMine", 0}, {"", 3}};
  int col = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill[0] ? c.skill : "Thron");
    CardDriver* victim = *c.skill ? PlaceWith(c.skill, CardType::NutsWall, 0, col, false)
                                  : Place(CardType::NutsWall, 0, col, false);
    if (c.thorns) Skills(victim).AddCardBuff("Thron", c.thorns);
    CardDriver* striker = Place(CardType::NormalZombie, 4, col, true);
    ++col;
    Settle();
    // A guard that takes its time before the hit lands, as a shield would.
    victim->GetCard()->OnHurt().AddListener(
        [](std::shared_ptr<AttackData>, CardDriver*) -> engine::Routine { co_await engine::WaitSeconds{0.5f}; }, 200);
    engine::Ref<CardDriver> victimAlive(victim);
    auto hit = std::make_shared<AttackData>();
    hit->Damage = 1000;
    hit->attacker = striker;
    hit->hurter = victim;
    victim->Hurt(hit);
    StepFrames(1);
    engine::Destroy(striker->gameObject());
    StepFrames(1);
    EXPECT_FALSE(hit->attacker) << "the record sees the striker gone";
    StepSeconds(3.0f);
    EXPECT_FALSE(victimAlive) << "the victim's death ran to its end";
  }
}

}  // namespace
}  // namespace skilltests
