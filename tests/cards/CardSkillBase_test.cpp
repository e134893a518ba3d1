/*
 * Checks the defaults a skill inherits when it overrides little, and how it reads and writes its
 * attributes. Cards come from the shared runtime fixture, whose recording skills leave the awaited
 * hooks alone.
 */
#include "cards/CardSkillBase.h"

#include <gtest/gtest.h>

#include "CardRuntimeSupport.h"
#include "framework/RoutineHost.h"
#include "support/LogCapture.h"

namespace {

using cardtests::CardRuntimeTest;
using Game::Cards::CardType;

class CardSkillBaseTest : public CardRuntimeTest {};

TEST_F(CardSkillBaseTest, HooksThatAreNotOverriddenEndInTheSameFrame) {
  auto card = Make(CardType::PeaShooter);
  auto skill = card->SkillManager()->GetSkillList().front();
  auto* host = engine::GameObject::Create("Host")->AddComponent<frameworktest::RoutineHost>();
  // The skill is a parameter and not a capture, so the coroutine keeps its own share of it.
  auto routine = [](std::shared_ptr<Game::Cards::Skill::CardSkillBase> s) -> engine::Routine {
    co_await s->Execute(std::make_shared<SkillExecuteContext>(), nullptr);
    co_await s->OnCardDisplay(nullptr);
    co_await s->OnCardKilled(nullptr);
    co_await s->OnAfterHurt(std::make_shared<AttackData>(), nullptr);
  };
  auto started = host->StartCoroutine(routine(skill));
  // No frame is stepped, so four awaited defaults in a row must all finish inside
  // `StartCoroutine`.
  EXPECT_FALSE(started.IsRunning());
  EXPECT_FLOAT_EQ(skill->GetWaitTime(), 0.2f);
}

TEST_F(CardSkillBaseTest, SetValWritesOnlyThisCardsCopyAndAlwaysNotifies) {
  auto a = Make(CardType::Repeater);
  auto b = Make(CardType::Repeater);
  int notified = 0;
  a->SkillManager()->OnSkillDataChange.AddListener([&] { ++notified; });
  auto deal = a->SkillManager()->GetSkillList().front();
  ASSERT_EQ(deal->SkillSO->name, "Deal");
  deal->SetVal("value", 8);
  EXPECT_EQ(deal->GetVal<int>("value"), 8);
  // The other card and the shared asset keep 3 while this card's copy holds 8.
  EXPECT_EQ(b->SkillManager()->GetSkillList().front()->GetVal<int>("value"), 3);
  EXPECT_EQ(Game::Cards::ConfigLoader::FindSkillAsset("Deal")->Attribute.GetAttributeValue<int>("value"), 3);

  // An unknown name is not created by writing to it, yet the change event still fires, which makes
  // two.
  deal->SetVal("missing", 1);
  EXPECT_FALSE(deal->SkillSO->Attribute.HasAttribute("missing"));
  EXPECT_EQ(notified, 2);

  testsupport::LogCapture log;
  // Reading an unknown name falls back to 0 and logs it.
  EXPECT_EQ(deal->GetVal<int>("missing"), 0);
  EXPECT_TRUE(log.Contains("Attribute missing not found"));
}

TEST_F(CardSkillBaseTest, AHiddenSkillGivesNoInfo) {
  auto card = Make(CardType::PeaShooter);
  std::shared_ptr<cardtests::RecordingSkill<0>> attack;
  ASSERT_TRUE(card->SkillManager()->TryGetSkill(attack));
  EXPECT_EQ(attack->GetCardSkillInfo(), nullptr);
}

}  // namespace
