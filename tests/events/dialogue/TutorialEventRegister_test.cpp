// The tutorial's prompts: each spoken once, in the order the player meets them.
#include "events/dialogue/TutorialEventRegister.h"

#include <gtest/gtest.h>

#include "cards/EventDefine_Dialog.h"
#include "events/dialogue/OpponentSupport.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"

namespace {

using dialoguetests::OpponentTest;
using Game::Cards::CardType;
using Game::Dialog::TutorialEventRegister;
using Quillmoor::Event::EventMgr;
using Msg = TutorialEventRegister::Msg;
using Keys = std::vector<std::string>;

// Puts a TutorialEventRegister beside the opponent, raises battle messages and checks which
// prompts are spoken, in what order and how often. Prompts go through the opponent's speech queue,
// so SpeakThrough has to run before Spoken is read. The start of an action phase is a coroutine
// message: whoever awaits it goes on when the prompt is over, or almost at once when there is
// nobody to speak it.
class Tutorial : public OpponentTest {
 protected:
  void SetUp() override {
    OpponentTest::SetUp();
    UseScript(dialoguetests::ScriptOf({"OnTutorialAppear", "Tutorial_OnBattleStartFirst", "Tutorial_OnDisplayCardFirst",
                                       "Tutorial_MergeTip", "Tutorial_OnMergeSuccess", "Tutorial_OnPlayerUseSkillCard",
                                       "Tutorial_OnPlayerWin"}));
    tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialEventRegister>();
  }
  static void Used(const std::shared_ptr<Game::Cards::Card>& card) {
    Msg::OnCardUsed message;
    // The bare pointer is good for the whole call, as the caller's shared_ptr lives until Used
    // returns. An empty shared_ptr gives null, which the handler must accept.
    message.usedCard = card.get();
    EventMgr::Trigger<Msg::OnCardUsed>(&message);
  }
  TutorialEventRegister* tutorial = nullptr;
};

TEST_F(Tutorial, PlacementsTeachPlacingThenMergingAndSayNothingMore) {
  // The first placement brings the placing prompt, the second the merge tip and the third nothing,
  // so three raises leave two keys.
  for (int i = 0; i < 3; ++i) {
    Msg::OnCardDisplay message;
    EventMgr::Trigger<Msg::OnCardDisplay>(&message);
    SpeakThrough();
  }
  EXPECT_EQ(Spoken(), (Keys{"Tutorial_OnDisplayCardFirst", "Tutorial_MergeTip"}));
  Msg::OnCardMerged merged;
  EventMgr::Trigger<Msg::OnCardMerged>(&merged);
  // Raised before the first merge prompt has been clicked away, so the prompt must count as used
  // when it is asked for, not when it ends.
  EventMgr::Trigger<Msg::OnCardMerged>(&merged);
  SpeakThrough();
  EXPECT_EQ(Spoken(), Keys{"Tutorial_OnMergeSuccess"});
}

TEST_F(Tutorial, OnlyTheFirstSkillCardPlayedSpeaks) {
  // A plant and a missing card stay silent and must not use up the prompt, which BloodForBlood
  // still gets below.
  Used(Game::Cards::CardFactory::CreateCard(CardType::PeaShooter));
  Used(nullptr);
  SpeakThrough();
  EXPECT_EQ(Spoken(), Keys{});
  Used(Game::Cards::CardFactory::CreateCard(CardType::BloodForBlood));
  Used(Game::Cards::CardFactory::CreateCard(CardType::RotPlant));
  SpeakThrough();
  EXPECT_EQ(Spoken(), Keys{"Tutorial_OnPlayerUseSkillCard"});
  EXPECT_TRUE(tutorial->HasUsedSkillCard);
}

TEST_F(Tutorial, TheFirstActionPhaseWaitsForItsPromptAndLaterOnesDoNot) {
  bool phaseRan = false;
  // A coroutine lambda keeps its captures in the closure and not in the coroutine frame, so the
  // closure has to outlive the routine. phaseRan is held by reference and has to live as long.
  auto phase = [&phaseRan]() -> engine::Routine {
    co_await Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnBattleStartCoroutine>();
    phaseRan = true;
  };
  opponent->StartCoroutine(engine::MakeRoutine(phase));
  // No click comes in this time, so the prompt stays up and the phase stays suspended at its
  // co_await.
  StepSeconds(1.5f);
  EXPECT_EQ(box.current, "Tutorial_OnBattleStartFirst");
  EXPECT_FALSE(phaseRan);
  SpeakThrough();
  EXPECT_TRUE(phaseRan);
  EXPECT_EQ(tutorial->BattleTurn, 1);

  phaseRan = false;
  opponent->StartCoroutine(engine::MakeRoutine(phase));
  // Checked without a step: from the second phase on, the awaited trigger must finish inside
  // StartCoroutine.
  EXPECT_TRUE(phaseRan) << "later phases say nothing";
}

TEST_F(Tutorial, WithoutAnOpponentTheFirstPhaseRunsOneFrameLater) {
  engine::Destroy(opponent->gameObject());
  Step();
  bool phaseRan = false;
  auto phase = [&phaseRan]() -> engine::Routine {
    co_await Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnBattleStartCoroutine>();
    phaseRan = true;
  };
  // Started on the tutorial because the opponent that runs it in the other test is destroyed.
  tutorial->StartCoroutine(engine::MakeRoutine(phase));
  EXPECT_FALSE(phaseRan);
  // One step is enough: with no speech to wait for, the phase is held for a single frame.
  Step();
  EXPECT_TRUE(phaseRan);
}

TEST_F(Tutorial, TheWinPromptAndTheGreetingOfTheBattleStart) {
  EventMgr::Trigger<EventDefine_Game::OnBattleInit>();
  EventMgr::Trigger<EventDefine_Dialog::SceneBattle::OnPlayerWin>();
  // Three messages are raised before any click. The speeches queue in that order, and the second
  // win adds none, so two keys come back.
  EventMgr::Trigger<EventDefine_Dialog::SceneBattle::OnPlayerWin>();
  SpeakThrough();
  EXPECT_EQ(Spoken(), (Keys{"OnTutorialAppear", "Tutorial_OnPlayerWin"}));
}

}  // namespace
