/*
 * Runs a one-second Timeline of three events, a fading value and an end listener, and checks what
 * is called and in which order. The callbacks write to the fixture's log and alpha, so a test
 * plays the timeline, steps the engine and compares the log with the expected sequence.
 */
#include "engine/anim/Timeline.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::anim;

namespace {

class TimelineTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    timeline = GameObject::Create("card")->AddComponent<Timeline>();
    // A death animation: flash, fade over 1 s, break apart at 0.6 s.
    timeline->AddEvent(0.6f, [this] { log.push_back("break"); });
    // Added after a later event, so the expected log proves sorting by time. The two events at 0.6
    // s share a time and must keep the order they were added in.
    timeline->AddEvent(0.0f, [this] { log.push_back("flash"); });
    timeline->AddEvent(0.6f, [this] { log.push_back("dust"); });
    timeline->AddFloatTrack({{0.0f, 1.0f}, {1.0f, 0.0f}}, [this](float v) { alpha = v; });
    timeline->SetEndListener([this] { log.push_back("end"); });
    // A frame passes before Play; a timeline that started by itself would put a second "flash" in
    // the log.
    Step(0.1f);
  }
  Timeline* timeline = nullptr;
  std::vector<std::string> log;
  float alpha = -1.0f;
};

TEST_F(TimelineTest, EventsFireOnceInTimeOrderAndTheEndIsHeard) {
  // Set by the track's last key at 1 s, as the last event is already at 0.6 s.
  EXPECT_FLOAT_EQ(timeline->duration(), 1.0f);
  timeline->Play();
  // No frame has run since Play: the event at 0 and the track's first value come from the call
  // itself.
  EXPECT_EQ(log, std::vector<std::string>{"flash"});
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  StepFrames(5, 0.1f);
  EXPECT_NEAR(alpha, 0.5f, 1e-4f);
  EXPECT_EQ(log.size(), 1u);
  StepFrames(7, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"flash", "break", "dust", "end"}));
  EXPECT_FLOAT_EQ(alpha, 0.0f);
  EXPECT_FALSE(timeline->IsPlaying());
  StepFrames(5, 0.1f);
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(TimelineTest, PlayAgainStartsOverAndStopFiresNothing) {
  timeline->Play();
  // 0.7 s is past both events at 0.6 s but short of the end at 1 s, so "end" must stay out of the
  // log.
  StepFrames(7, 0.1f);
  timeline->Stop();
  EXPECT_FALSE(timeline->IsPlaying());
  EXPECT_FLOAT_EQ(timeline->time(), 0.0f);
  StepFrames(10, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"flash", "break", "dust"}));
  log.clear();
  timeline->Play();
  StepFrames(12, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"flash", "break", "dust", "end"}));
}

TEST_F(TimelineTest, AFailingEventIsLoggedAndTheRestStillFire) {
  testsupport::LogCapture capture;
  timeline->AddEvent(0.3f, [] { throw std::runtime_error("no effect"); });
  timeline->Play();
  StepFrames(12, 0.1f);
  EXPECT_TRUE(capture.Contains("[Animator] Timeline event failed: no effect"));
  EXPECT_EQ(log.back(), "end");
}

TEST_F(TimelineTest, ADestroyedTimelineStopsWithItsObject) {
  timeline->Play();
  Step(0.1f);
  Destroy(timeline->gameObject());
  StepFrames(12, 0.1f);
  EXPECT_EQ(log, std::vector<std::string>{"flash"});
}

}  // namespace
