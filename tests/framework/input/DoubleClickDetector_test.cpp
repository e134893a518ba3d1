#include "framework/input/DoubleClickDetector.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

using namespace engine;
using Quillmoor::DoubleClickDetector;

namespace {

class DoubleClickTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject::Create("DoubleClick")->AddComponent<DoubleClickDetector>();
  }
  // Steps to the time, clicks there (a press and release within the frame) and
  // tells whether that frame saw a double click.
  bool ClickAt(double seconds, glm::vec2 position) {
    while (Time::time + kStep < seconds - 1e-6) Step(kStep);
    Input::MoveMouse(position);
    Input::PressMouseButton(0);
    Input::ReleaseMouseButton(0);
    Step(static_cast<float>(seconds - Time::time));
    return DoubleClickDetector::IsDoubleClick;
  }
  static constexpr float kStep = 0.05f;
};

TEST_F(DoubleClickTest, TwoQuickClicksMakeOneDoubleForOneFrameAndAThirdStartsANewPair) {
  EXPECT_FALSE(ClickAt(1.00, {100, 100}));
  EXPECT_TRUE(ClickAt(1.20, {105, 100}));
  Step(0.01f);
  EXPECT_FALSE(DoubleClickDetector::IsDoubleClick);
  EXPECT_FALSE(ClickAt(1.30, {105, 100}));
  EXPECT_TRUE(ClickAt(1.45, {105, 100}));
}

TEST_F(DoubleClickTest, ClicksTooFarApartInSpaceOrTimeAreNoDouble) {
  struct Row { double second; glm::vec2 at; bool doubled; };
  // 25 px away in time: no double, and that click starts no pair either.
  // Later pairs: 0.35 s apart starts over from the second click.
  for (Row row : {Row{1.00, {100, 100}, false}, Row{1.20, {125, 100}, false}, Row{1.30, {125, 100}, false},
                  Row{1.65, {125, 100}, false}, Row{1.90, {125, 100}, true}}) {
    EXPECT_EQ(ClickAt(row.second, row.at), row.doubled) << row.second;
  }
}

}  // namespace
