// Every skill class registered at start-up, on a fresh card of each side: shown,
// acting through one action phase, hurt by an opponent, then removed. A class
// must never log an error on an ordinary board, nor leave a message listener or
// a cell mark behind once it is off its card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/view/Indicator.h"
#include "engine/ClassRegistry.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"
#include "skills/CardSkillsSupport.h"
#include "support/LogCapture.h"
#include "usages/UsageClassRegistration.h"

namespace skilltests {
namespace {

using Game::Cards::CardSkillSO;
using Msg = Game::Events::GameEvent::GameEventMessage;
using Quillmoor::Event::EventMgr;

class EverySkill : public CardSkillsTest {
 protected:
  void SetUp() override {
    CardSkillsTest::SetUp();
    Game::Cards::Usage::RegisterUsageClasses();
    // The line the move previews draw with.
    Indicator::RegisterTemplate();
    sun->Init(nullptr);
  }

  // The content set's asset named after the class, else any asset of the class,
  // else a bare one with no attributes.
  static CardSkillSO AssetFor(const std::string& shortName, bool& bare) {
    const std::string plain = shortName.rfind("CS_", 0) == 0 ? shortName.substr(3) : shortName;
    if (const auto* named = Game::Cards::ConfigLoader::SkillSODic->Find(plain);
        named && *named && (*named)->ScriptObject == shortName) {
      bare = false;
      return **named;
    }
    for (const auto& [name, so] : *Game::Cards::ConfigLoader::SkillSODic)
      if (so && so->ScriptObject == shortName && !so->IsBuff) {
        bare = false;
        return *so;
      }
    bare = true;
    CardSkillSO so;
    so.name = shortName;
    so.ScriptObject = shortName;
    return so;
  }

  bool MessageListenersLeft() const {
    return EventMgr::HasList<Msg::OnCardKilled>() || EventMgr::HasList<Msg::OnCardHurtResolved>();
  }
  bool MarksLeft() const {
    for (int row = 0; row < grid->Length(); ++row)
      for (int col = 0; col < grid->Width(); ++col)
        if (!Cell(row, col)->CardMarks.empty()) return true;
    return false;
  }
};

TEST_F(EverySkill, RunsItsHooksThroughAnActionPhaseAndLeavesNothingBehind) {
  const auto names = engine::ClassRegistry::NamesWithPrefix(CardSkillSO::SkillNamespace);
  ASSERT_GT(names.size(), 50u);
  for (const std::string& fullName : names) {
    const std::string shortName = fullName.substr(std::string(CardSkillSO::SkillNamespace).size());
    // Buffs are asked for by their assets and have tests of their own.
    if (shortName.rfind("Buff_", 0) == 0) continue;
    for (bool isEnemy : {false, true}) {
      SCOPED_TRACE(shortName + (isEnemy ? " on an enemy" : " on a friend"));
      grid->CleanAllCards();
      StepSeconds(3.0f);
      ASSERT_FALSE(MessageListenersLeft());
      testsupport::LogCapture logs;
      bool bare = false;
      const CardSkillSO so = AssetFor(shortName, bare);

      const int row = isEnemy ? 3 : 1;
      CardDriver* subject = Place(isEnemy ? CardType::NormalZombie : CardType::PeaShooter, row, 2, isEnemy, 10);
      CardDriver* ally = Place(isEnemy ? CardType::NormalZombie : CardType::PeaShooter, row, 3, isEnemy, 10);
      CardDriver* opponent = Place(isEnemy ? CardType::PeaShooter : CardType::NormalZombie, isEnemy ? 0 : 4, 2, !isEnemy, 10);
      Settle();
      auto skill = Skills(subject).AddCardSkill(so);
      // The basic attack and the range tag come with every creature.
      for (const auto& held : Skills(subject).GetSkillDic())
        if (!skill && held->ClassName() == fullName) skill = held;
      ASSERT_TRUE(skill);
      engine::Ref<CardDriver> subjectRef(subject);
      StepUntilDone(subject->StartCoroutine(skill->OnCardDisplay(subject)), 10.0f);
      StepSeconds(1.0f);

      ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleStartCoroutine>()));
      for (CardDriver* card : {subject, ally, opponent}) {
        engine::Ref<CardDriver> ref(card);
        if (ref && !ref->IsDead()) ActOnce(ref.Get());
      }
      ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
      if (subjectRef && !subjectRef->IsDead()) {
        auto hit = std::make_shared<AttackData>();
        hit->Damage = 1;
        hit->attacker = engine::Ref<CardDriver>(opponent).Get();
        subjectRef->Hurt(hit);
        StepSeconds(2.0f);
      }
      if (subjectRef && !subjectRef->IsDead() && Skills(subjectRef.Get()).IsContainsSkill(typeid(*skill)))
        Skills(subjectRef.Get()).RemoveSkill(typeid(*skill));
      skill.reset();
      grid->CleanAllCards();
      StepSeconds(3.0f);

      for (const auto& [level, line] : logs.Lines()) {
        if (level != engine::LogLevel::Error) continue;
        // A bare asset lacks the attributes its class reads.
        if (bare && line.rfind("Attribute ", 0) == 0) continue;
        ADD_FAILURE() << line;
      }
      EXPECT_FALSE(MessageListenersLeft());
      EXPECT_FALSE(MarksLeft());
    }
  }
}

}  // namespace
}  // namespace skilltests
