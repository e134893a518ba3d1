/*
 * Checks how queued input turns into what a frame reads. Events such as PressKey or SetTouch wait
 * until Input::BeginFrame applies them, and the next BeginFrame ends the one-frame edges while
 * held keys and buttons stay down. The input state is static and shared by the tests, so the
 * fixture resets it on both sides of each one.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

class InputFrames : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

// Something that happens once, and how a frame reads it.
struct EdgeCase {
  const char* name;
  std::function<void()> happen;
  std::function<bool()> seen;
};

// The "up" rows press and release before a single BeginFrame, so a release must be seen even when
// its press fell in the same frame.
const EdgeCase kEdges[] = {
    {"key down", [] { Input::PressKey(KeyCode::A); }, [] { return Input::GetKeyDown(KeyCode::A); }},
    {"key up",
     [] {
       Input::PressKey(KeyCode::A);
       Input::ReleaseKey(KeyCode::A);
     },
     [] { return Input::GetKeyUp(KeyCode::A); }},
    {"button down", [] { Input::PressMouseButton(1); }, [] { return Input::GetMouseButtonDown(1); }},
    {"button up",
     [] {
       Input::PressMouseButton(2);
       Input::ReleaseMouseButton(2);
     },
     [] { return Input::GetMouseButtonUp(2); }},
    {"scroll", [] { Input::Scroll(1.5f); }, [] { return Input::mouseScrollDelta().y == 1.5f; }},
    {"typed text", [] { Input::TypeText("ab"); }, [] { return Input::inputString() == "ab"; }},
};

TEST_F(InputFrames, AnEdgeReadsInTheNextFrameOnlyEvenWhenLaterFramesAreQuiet) {
  for (const EdgeCase& edge : kEdges) {
    SCOPED_TRACE(edge.name);
    // Without this, key A would still be held from the "key down" row when the "key up" row
    // presses it.
    Input::Reset();
    edge.happen();
    EXPECT_FALSE(edge.seen()) << "before the frame that applies it";
    Input::BeginFrame();
    EXPECT_TRUE(edge.seen());
    Input::BeginFrame();
    EXPECT_FALSE(edge.seen()) << "a frame with no events still ends the edge";
    Input::BeginFrame();
    EXPECT_FALSE(edge.seen());
  }
}

TEST_F(InputFrames, AnEdgeEndsInAFrameWhoseOnlyEventsAreOtherKinds) {
  Input::PressKey(KeyCode::B);
  Input::PressMouseButton(0);
  Input::BeginFrame();
  // A held key and button, then only a move and a new key.
  Input::MoveMouse({40, 30});
  Input::PressKey(KeyCode::C);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::B));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));
  EXPECT_TRUE(Input::GetKey(KeyCode::B));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(40, 30, 0));
  // Pressing a held key again is no new edge.
  Input::PressKey(KeyCode::B);
  // B has been down since the first frame, while C's edge, one frame old, ends here.
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::B));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::C));
  Input::ReleaseKey(KeyCode::B);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::B));
  EXPECT_FALSE(Input::GetKey(KeyCode::B));
}

TEST_F(InputFrames, ATouchEndsTheFrameAfterItLifts) {
  Touch touch;
  touch.fingerId = 3;
  touch.position = {5, 6};
  // Starts non-zero so that the zero expected in the second frame shows the movement was cleared.
  touch.deltaPosition = {1, 1};
  Input::SetTouch(touch);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
  // No touch is set before this frame: the finger stays down and its phase moves from Began to
  // Stationary by itself.
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::touches()[0].deltaPosition, glm::vec2(0.0f));
  touch.phase = TouchPhase::Ended;
  Input::SetTouch(touch);
  // The lifted touch is still listed for this one frame, so that a reader can see its Ended phase;
  // the count falls to 0 in the next.
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
