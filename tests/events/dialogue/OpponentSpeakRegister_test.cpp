// What the battle's dialogue triggers make the opponent say: which key, how
// often, and that the speech comes before whatever is queued after the trigger.
#include "events/dialogue/OpponentSpeakRegister.h"

#include <gtest/gtest.h>

#include <functional>

#include "cards/EventDefine_Dialog.h"
#include "events/dialogue/DialogHelper.h"
#include "events/dialogue/OpponentSupport.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgr.h"
#include "support/LogCapture.h"

namespace {

using dialoguetests::OpponentTest;
using Game::Cards::CardType;
using Quillmoor::Event::EventMgr;
using Battle = EventDefine_Dialog::SceneBattle;
using Keys = std::vector<std::string>;

// Raises battle messages through EventMgr and reads from the recording box which key the opponent
// spoke. The script built from these keys has the key itself as the first sentence of its variant,
// so Spoken returns plain keys. Raise lets a speech finish before it triggers again, then hands
// back the keys and empties the record, so a call reports just its own speeches. Other tests check
// that a speech holds up the global command sequence and that the triggers follow the enabled
// state of the opponent.
const Keys kKeys = {"SceneBattle_OnPlayerHurt",       "SceneBattle_OnBossHurt",
                    "SceneBattle_OnBossHurt_Over20Hp", "SceneBattle_OnBossFrozen",
                    "SceneBattle_OnPlayerWin",        "SceneBattle_OnPlayerLose",
                    "SceneBattle_OnPlayerCardKilled", "SceneBattle_OnPlayerGraffitiCardDisplay",
                    "Special_OnPlayerOpenConsole"};

class SpeechTriggers : public OpponentTest {
 protected:
  void SetUp() override {
    OpponentTest::SetUp();
    UseScript(dialoguetests::ScriptOf(kKeys));
  }
  // Raises the trigger `times` times, one after another, each speech clicked through.
  Keys Raise(const std::function<void()>& trigger, int times = 1) {
    for (int i = 0; i < times; ++i) {
      trigger();
      SpeakThrough();
    }
    return Spoken();
  }
  static void BossHurt(int hurt) {
    Battle::OnBossHurt message;
    message.HurtValue = hurt;
    EventMgr::Trigger<Battle::OnBossHurt>(message);
  }
  static void Graffiti(bool first) {
    Battle::OnPlayerGraffitiCardDisplay message;
    message.IsFirstGraffitiCardThisBattle = first;
    EventMgr::Trigger<Battle::OnPlayerGraffitiCardDisplay>(message);
  }
};

TEST_F(SpeechTriggers, EachTriggerSpeaksItsKeyAsOftenAsItsTurnCountAllows) {
  // A throttled trigger leaves the box empty and SpeakThrough has nothing to click, so the number
  // of keys tells how many of the four got through.
  EXPECT_EQ(Raise([] { EventMgr::Trigger<Battle::OnPlayerHurt>(Battle::OnPlayerHurt{}); }, 4),
            (Keys{"SceneBattle_OnPlayerHurt", "SceneBattle_OnPlayerHurt"}));
  EXPECT_EQ(Raise([] { BossHurt(20); }, 2), Keys{"SceneBattle_OnBossHurt"}) << "a hit of 20 is an ordinary one";
  // The limit is strict: 20 takes the ordinary key and 21 the other one. The two differ in
  // throttling as well, since two hits of 20 speak once and two of 21 speak twice.
  EXPECT_EQ(Raise([] { BossHurt(21); }, 2),
            (Keys{"SceneBattle_OnBossHurt_Over20Hp", "SceneBattle_OnBossHurt_Over20Hp"}));
  // With a turn count of 5 the speeches fall on openings 1, 1 + 5 = 6 and 6 + 5 = 11, so eleven
  // raises give three.
  EXPECT_EQ(Raise([] { EventMgr::Trigger<EventDefine_Dialog::Special::OnPlayerOpenConsole>(); }, 11),
            Keys(3, "Special_OnPlayerOpenConsole"))
      << "the 1st, 6th and 11th opening";
  // Two speeches in three raises fit a turn count of 2: the 1st and 3rd speak and the 2nd is
  // silent.
  EXPECT_EQ(Raise([] { EventMgr::Trigger<Battle::OnPlayerWin>(); }, 3),
            (Keys{"SceneBattle_OnPlayerWin", "SceneBattle_OnPlayerWin"}));
  EXPECT_EQ(Raise([] { EventMgr::Trigger<Battle::OnPlayerLose>(); }), Keys{"SceneBattle_OnPlayerLose"});
}

TEST_F(SpeechTriggers, OnlyAFriendlyCreaturesDeathAndAFrozenBossSpeak) {
  auto* zombie = MakeDriver(CardType::NormalZombie, true);
  auto* plant = MakeDriver(CardType::PeaShooter);
  auto* boss = MakeDriver(CardType::Boss1, true);
  ASSERT_TRUE(zombie && plant && boss);
  // Returns a closure that Raise can call; it holds the bare driver pointer, so the driver must
  // live until Raise is done.
  auto killed = [](Game::Cards::CardDriver* driver) {
    return [driver] {
      Battle::OnCardKilled message;
      message.deadCardDriver = driver;
      EventMgr::Trigger<Battle::OnCardKilled>(message);
    };
  };
  auto frozen = [](Game::Cards::CardDriver* driver) {
    return [driver] {
      Battle::OnCardFrozen message;
      message.CardDriver = driver;
      EventMgr::Trigger<Battle::OnCardFrozen>(message);
    };
  };
  EXPECT_EQ(Raise(killed(zombie)), Keys{});
  // The message may carry no driver, so the handler has to test the pointer before it asks whose
  // card died.
  EXPECT_EQ(Raise(killed(nullptr)), Keys{});
  EXPECT_EQ(Raise(killed(plant)), Keys{"SceneBattle_OnPlayerCardKilled"});
  EXPECT_EQ(Raise(frozen(plant)), Keys{});
  EXPECT_EQ(Raise(frozen(boss)), Keys{"SceneBattle_OnBossFrozen"});
}

TEST_F(SpeechTriggers, ThePaintedCardSpeechComesOncePerBattle) {
  EXPECT_EQ(Raise([] { Graffiti(false); }), Keys{});
  // The flag alone does not decide: both raises carry true, yet one speech comes, and OnBattleInit
  // opens the way for another.
  EXPECT_EQ(Raise([] { Graffiti(true); }, 2), Keys{"SceneBattle_OnPlayerGraffitiCardDisplay"});
  EventMgr::Trigger<EventDefine_Game::OnBattleInit>();
  EXPECT_EQ(Raise([] { Graffiti(true); }), Keys{"SceneBattle_OnPlayerGraffitiCardDisplay"}) << "the next battle";
}

TEST_F(SpeechTriggers, WhatIsQueuedAfterTheWinWaitsForTheWinSpeech) {
  bool won = false;
  EventMgr::Trigger<Battle::OnPlayerWin>();
  // Appended after the trigger, so the win speech is already ahead of it in the global sequence.
  Quillmoor::Cmd::CmdSequenceManager::GlobalSequence()->AppendCmd([&won] { won = true; }, 0.0f, true);
  // Nobody clicks during these two seconds, so the first sentence stays up and the command behind
  // it cannot run.
  StepSeconds(2.0f);
  EXPECT_EQ(box.current, "SceneBattle_OnPlayerWin");
  EXPECT_FALSE(won) << "the win's routine waits while the opponent speaks";
  // SpeakThrough returns once the global sequence is empty too, so the command has run by then.
  SpeakThrough();
  EXPECT_TRUE(won);
}

TEST_F(SpeechTriggers, TheTriggersLiveAsLongAsAnEnabledOpponent) {
  // Disabling has to take the handlers off EventMgr, and enabling has to put them back.
  opponent->SetEnabled(false);
  EXPECT_EQ(Raise([] { EventMgr::Trigger<Battle::OnPlayerLose>(); }), Keys{});
  opponent->SetEnabled(true);
  EXPECT_EQ(Raise([] { EventMgr::Trigger<Battle::OnPlayerLose>(); }), Keys{"SceneBattle_OnPlayerLose"});

  testsupport::LogCapture log;
  engine::Destroy(opponent->gameObject());
  Step();
  // With the opponent gone, the helper has to report the missing target and return, not use a
  // stale pointer.
  Game::Dialog::DialogHelper::Ipeak("SceneBattle_OnPlayerLose");
  EXPECT_TRUE(log.Contains("[DialogHelper] OpponentAI is not initialized"));
}

}  // namespace
