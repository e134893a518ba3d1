// The opponent's speech: the per-key throttle, sentences held until a click,
// the camera focus, the input handle, speeches that wait for each other, and
// coming on stage and leaving.
#include "events/dialogue/OpponentAI.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Paths.h"
#include "engine/audio/AudioClip.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "events/dialogue/OpponentSupport.h"
#include "support/LogCapture.h"

namespace {

using dialoguetests::OpponentTest;
using Game::Dialog::NPCType;
using Game::Dialog::OpponentAI;

// Takes an opponent through whole speeches in stepped time and checks the box, camera, input
// handle and sounds on the way. ISpeak or Speak starts a speech, StepSeconds moves the clock, and
// Click or SpeakThrough dismisses sentences. A speech runs through a lead-in, its sentences and a
// tail, and waits are set just past or just short of the OpponentAI constants to see both sides of
// a limit. The throttle needs none of this and runs on a bare OpponentAI; the on-stage tests add
// an NPC definition and a figure.
struct ThrottleCase {
  int turnCount;
  const char* spoken;  // one mark per trigger: 1 speaks, 0 stays silent
};

class Throttle : public ::testing::TestWithParam<ThrottleCase> {};

TEST_P(Throttle, SpeaksOnTheFirstTriggerAndThenEveryTurnCountTh) {
  OpponentAI opponent;
  std::string spoken;
  // ShouldBreak returns true for silence, hence '0'. One opponent takes all seven calls because
  // the counters live in it. With a turn count of 3, calls 1, 4 and 7 speak, which gives
  // "1001001".
  for (int i = 0; i < 7; ++i) spoken += opponent.ShouldBreak("K", GetParam().turnCount) ? '0' : '1';
  EXPECT_EQ(spoken, GetParam().spoken);
  opponent.ClearTurnCountMap();
  EXPECT_FALSE(opponent.ShouldBreak("K", GetParam().turnCount)) << "cleared counters speak at once";
}

// Counts of 0 and 1 both mean no throttling, so 0 must not end up as a divisor or as "never". A
// count of 10 is longer than the seven calls, so just the first one speaks.
INSTANTIATE_TEST_SUITE_P(Dialogue, Throttle,
                         ::testing::Values(ThrottleCase{3, "1001001"}, ThrottleCase{0, "1111111"},
                                           ThrottleCase{1, "1111111"}, ThrottleCase{2, "1010101"},
                                           ThrottleCase{10, "1000000"}));

TEST_F(OpponentTest, ShowsEachSentenceUntilAClickAfterItsMinimumTime) {
  UseScript(dialoguetests::ScriptOf({"K"}));
  // Gives the handle an owner before the speech, so that the last check can see it return to that
  // owner.
  MyInput::Handle("UI");
  opponent->audioIndex = "sheildUp";
  opponent->ISpeak("K");
  EXPECT_TRUE(HoldsDialog());
  EXPECT_EQ(MyInput::CurrentHandleName, "Dialog") << "the board sees no click while the opponent speaks";
  EXPECT_TRUE(box.shown.empty()) << "a short lead-in first";
  StepSeconds(0.12f);
  ASSERT_EQ(box.current, "K");
  // Comes at 0.12 s, before SentenceMinimumTime has passed for this sentence.
  Click();
  EXPECT_EQ(box.current, "K") << "too early: the sentence stays";
  StepSeconds(OpponentAI::SentenceMinimumTime);
  Click();
  EXPECT_EQ(box.current, "more");
  StepSeconds(OpponentAI::SentenceMinimumTime);
  EXPECT_EQ(box.current, "more") << "and waits for the click like any other";
  Click();
  EXPECT_EQ(box.current, "");
  EXPECT_EQ(box.closes, 1);
  EXPECT_TRUE(opponent->IsSpeaking) << "a short tail after the box closes";
  StepSeconds(OpponentAI::SpeechTail + 0.05f);
  EXPECT_FALSE(opponent->IsSpeaking);
  EXPECT_FALSE(HoldsDialog());
  EXPECT_EQ(MyInput::CurrentHandleName, "UI") << "input goes back to whoever held it before";
}

TEST_F(OpponentTest, AFocusedVariantHoldsTheCloseUpFromTheLeadInToTheEnd) {
  UseScript("@F focusCamera=true\n{\n{\n\"look\"\n}\n}\n@P\n{\n{\n\"plain\"\n}\n}\n");
  opponent->ISpeak("F");
  EXPECT_EQ(camera->priority, 0);
  // The 0.02 s takes the clock just past the lead-in; the check before it shows that the close-up
  // does not start with the call itself.
  StepSeconds(OpponentAI::SpeechLeadIn + 0.02f);
  EXPECT_EQ(camera->priority, OpponentAI::FocusPriority);
  SpeakThrough();
  EXPECT_EQ(camera->priority, 0);

  opponent->ISpeak("P");
  StepSeconds(0.3f);
  EXPECT_EQ(camera->priority, 0) << "an unfocused variant leaves the view alone";
  SpeakThrough();
}

TEST_F(OpponentTest, AThrottledSpeechMayOverwriteTheSharedFocus) {
  UseScript("@P\n{\n{\n\"plain\"\n}\n}\n");
  // The script does not ask for focus here; the third argument does. It is written into the
  // variant that the map owns, which is why Get still reports it after the speech. The turn count
  // of 1 keeps the throttle out of the way.
  StartCoroutineOnOpponent(opponent->Speak("P", 1, true));
  StepSeconds(0.2f);
  EXPECT_EQ(camera->priority, OpponentAI::FocusPriority);
  SpeakThrough();
  EXPECT_TRUE(Game::Dialog::DialogDataBase::Get("P")->ShouldFocusCamera) << "the shared variant keeps it";
}

TEST_F(OpponentTest, ASpeechAskedForDuringAnotherWaitsAndTheHandleStaysUntilTheLast) {
  UseScript(dialoguetests::ScriptOf({"A", "B"}));
  opponent->ISpeak("A");
  opponent->ISpeak("B");
  StepSeconds(0.2f);
  EXPECT_EQ(box.shown, std::vector<std::string>{"A"}) << "one speech at a time";
  // The count includes the speech under way: A on screen and B waiting make 2.
  EXPECT_EQ(opponent->QueuedSpeechCount(), 2u);
  // Two clicks end A: one for the key, one for the muted "more" that ScriptOf adds.
  for (int i = 0; i < 2; ++i) {
    StepSeconds(OpponentAI::SentenceMinimumTime);
    Click();
  }
  EXPECT_EQ(box.current, "");
  // Lands in the gap where A's tail is over and B's lead-in still runs. The box is empty there, so
  // the handle is all that keeps clicks from the board.
  StepSeconds(OpponentAI::SpeechTail + 0.02f);
  EXPECT_TRUE(HoldsDialog()) << "no click reaches the board between two speeches";
  StepSeconds(OpponentAI::SpeechLeadIn + 0.05f);
  EXPECT_EQ(box.current, "B");
  SpeakThrough();
  EXPECT_FALSE(HoldsDialog());
  EXPECT_EQ(box.closes, 2);
}

TEST_F(OpponentTest, ASpeechEndedWithItsOpponentGivesTheInputBack) {
  UseScript(dialoguetests::ScriptOf({"A", "B"}));
  opponent->ISpeak("A");
  opponent->ISpeak("B");
  StepSeconds(0.3f);
  ASSERT_TRUE(HoldsDialog());
  // A is on screen and B is waiting, so neither gets to its normal end. The handle has to be
  // released by the teardown of the opponent.
  engine::Destroy(opponent->gameObject());
  Step();
  EXPECT_FALSE(HoldsDialog());
}

TEST_F(OpponentTest, AMissingKeyIsSilenceButItsCounterMoves) {
  UseScript(dialoguetests::ScriptOf({"A"}));
  testsupport::LogCapture log;
  StartCoroutineOnOpponent(opponent->Speak("Nothing", 3));
  StartCoroutineOnOpponent(opponent->Speak("Nothing", 3));
  Step();
  EXPECT_TRUE(box.shown.empty());
  EXPECT_FALSE(HoldsDialog());
  // The throttle is counted before the missing variant ends the speech, so an unknown key uses up
  // its turns like a known one.
  EXPECT_EQ(opponent->turnCountMap.at("Nothing"), 1);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(OpponentTest, EachSentencePlaysTheVoiceItsTagsAskFor) {
  UseScript(
      "@S\n{\n{\n\"voice\"\n[SpecialAudio(boom)] \"special\"\n[SpecialAudio(none)] \"silent\"\n[Mute] \"muted\"\n}\n}\n");
  opponent->audioIndex = "sheildUp";
  // "boom" is registered and "none" is not, which gives the second and third sentences their
  // different results. The clip has to outlast the wait in the loop, or its name would read "-" by
  // the time it is checked.
  opponent->specialAudio["boom"] = engine::AudioClip::Silent("boom", 2.0f);
  // The sounds started since the frame: their clips' names ("-" once a short one has ended).
  auto started = [this](int64_t since) {
    std::vector<std::string> clips;
    for (auto* source : audio->gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
      if (source->startedFrame >= since) clips.push_back(source->clip ? source->clip->name() : "-");
    return clips;
  };
  opponent->ISpeak("S");
  std::vector<std::vector<std::string>> heard;
  int64_t since = engine::Time::frameCount;
  for (int i = 0; i < 4; ++i) {
    StepSeconds(OpponentAI::SentenceMinimumTime + 0.15f);
    heard.push_back(started(since));
    // The next window starts one frame later, so a sound started in the frame just examined is not
    // counted twice. The click below steps the clock before the next sentence can start its own
    // sound.
    since = engine::Time::frameCount + 1;
    Click();
  }
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0].size(), 1u) << "the NPC's ordinary voice";
  EXPECT_EQ(heard[1], std::vector<std::string>{"boom"});
  EXPECT_TRUE(heard[2].empty()) << "a special sound the NPC lacks plays nothing";
  EXPECT_TRUE(heard[3].empty());
  EXPECT_EQ(box.shown, (std::vector<std::string>{"voice", "special", "silent", "muted"}));
  SpeakThrough();
}

// Adds what Appear and Hide need: the asset root with the NPC definitions, and a template for
// "NPC/Test", the view that the Zombie definition names. Its Animator has to know the state
// "Hide", because Hide switches to it.
class OpponentOnStage : public OpponentTest {
 protected:
  void SetUp() override {
    OpponentTest::SetUp();
    engine::Paths::SetAssetRoot(std::filesystem::path(THORNVALE_TEST_FIXTURES) / "npc_define");
    engine::Templates::Register("NPC/Test", [](engine::GameObject& root) {
      root.AddComponent<engine::anim::Animator>()->AddState("Hide", engine::anim::AnimationClip(1.0f, false));
    });
  }
};

TEST_F(OpponentOnStage, AppearsWithItsNpcAndGreetsAfterTheFigureSettles) {
  // The checks that follow come before any step, so the figure and its voices have to be set up
  // before Appear first waits.
  StartCoroutineOnOpponent(opponent->Appear(NPCType::Zombie));
  ASSERT_TRUE(opponent->view);
  EXPECT_TRUE(opponent->view->activeSelf());
  EXPECT_EQ(opponent->audioIndex, "groan");
  EXPECT_EQ(opponent->specialAudio.count("boom"), 1u);
  StepSeconds(OpponentAI::FigureSettleTime - 0.1f);
  EXPECT_TRUE(box.shown.empty());
  // 0.3 s from a point 0.1 s short of the settle time ends 0.2 s past it, which also has to cover
  // the lead-in of the greeting.
  StepSeconds(0.3f);
  EXPECT_EQ(box.current, "one") << "the greeting of the NPC's own script";
  SpeakThrough();

  StartCoroutineOnOpponent(opponent->Hide());
  EXPECT_EQ(camera->priority, OpponentAI::HidePriority);
  EXPECT_EQ(opponent->_animator->CurrentState(), "Hide");
  // The raised priority and the visible figure last through the settle time, so that the exit can
  // be seen; both are undone after it.
  StepSeconds(OpponentAI::FigureSettleTime + 0.05f);
  EXPECT_EQ(camera->priority, 0);
  EXPECT_FALSE(opponent->view->activeSelf());
}

TEST_F(OpponentOnStage, AnNpcWithoutDefinitionShowsNothing) {
  testsupport::LogCapture log;
  StartCoroutineOnOpponent(opponent->Appear(NPCType::Elite));
  EXPECT_TRUE(log.Contains("[NPCDefineLoader] cant find NPCDefineSo NPCType: Elite"));
  EXPECT_TRUE(log.Contains("[OpponentAI] Load NPC failed"));
  EXPECT_FALSE(opponent->view);
  // Gives a greeting time to turn up, as Appear should have ended at the failed lookup.
  StepSeconds(1.5f);
  EXPECT_TRUE(box.shown.empty());
}

}  // namespace
