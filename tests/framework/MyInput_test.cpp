/*
 * Tests the gate that MyInput puts in front of keyboard and mouse. Callers take a named handle,
 * and reads succeed only for the name that is current, while the empty name stands for ordinary
 * play and works when no handle is held. The handles live in static state, along with the list
 * that decides who becomes current after a return. Lock and ReleaseLock work on that same list.
 */
#include "framework/input/MyInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoutineHost.h"
#include "support/LogCapture.h"

using engine::Input;
using engine::KeyCode;

namespace {

using Names = std::vector<std::string>;

class MyInputTest : public frameworktest::FrameworkTest {};

// One row: handles taken (+name) and returned (-name) in order, then the expected gate.
struct HandleCase {
  const char* label;
  Names steps;
  std::string current;
  Names list;
};

// Taking a held name again makes it current without moving it in the list. After A, B, A the list
// is still A, B, so returning A leaves B, the last one, as current.
TEST_F(MyInputTest, HandleAndReturnHandleKeepTheCurrentName) {
  const std::vector<HandleCase> cases = {
      {"retaking keeps the list order", {"+A", "+B", "+A"}, "A", {"A", "B"}},
      {"returning current hands to the last held", {"+A", "+B", "+A", "-A"}, "B", {"B"}},
      {"returning the last one empties the name", {"+A", "+B", "+A", "-A", "-B"}, "", {}},
      {"return B after A, B", {"+A", "+B", "-B"}, "A", {"A"}},
      {"returning a non-current one keeps current", {"+A", "+B", "-A"}, "B", {"B"}},
      {"returning an unknown name changes nothing", {"+A", "-Z"}, "A", {"A"}},
      {"last of the list, not the previous current", {"+A", "+B", "+C", "+A", "-A"}, "C", {"B", "C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The state is static, so handles left by one row would carry over into the next.
    MyInput::CLear();
    for (const auto& step : c.steps) {
      // The first character selects the call and the rest is the handle name.
      if (step[0] == '+') MyInput::Handle(step.substr(1));
      else MyInput::ReturnHandle(step.substr(1));
    }
    EXPECT_EQ(MyInput::CurrentHandleName, c.current);
    EXPECT_EQ(MyInput::HandleList(), c.list);
    EXPECT_EQ(MyInput::IsEnabled(), c.list.empty());
  }
}

TEST_F(MyInputTest, OnlyTheCurrentHandleSeesKeysAndTheEmptyNameOnlyWhenNoneIsHeld) {
  Input::PressKey(KeyCode::Space);
  // The press is seen after this step. No further step follows, so Space counts as just pressed
  // through all the checks and only the handles change the answers.
  Step();
  EXPECT_TRUE(MyInput::GetKeyDown(KeyCode::Space, ""));
  // With no handle held, a name that isn't held is refused as well; only the empty one passes.
  EXPECT_FALSE(MyInput::GetKeyDown(KeyCode::Space, "Setting"));

  MyInput::Handle("A");
  MyInput::Handle("B");
  EXPECT_TRUE(MyInput::GetKeyDown(KeyCode::Space, "B"));
  EXPECT_FALSE(MyInput::GetKeyDown(KeyCode::Space, "A"));
  EXPECT_FALSE(MyInput::GetKeyDown(KeyCode::Space, ""));

  MyInput::Handle("A");
  EXPECT_TRUE(MyInput::GetKeyDown(KeyCode::Space, "A"));
  MyInput::ReturnHandle("A");
  EXPECT_EQ(MyInput::CurrentHandleName, "B");
  EXPECT_TRUE(MyInput::GetKeyDown(KeyCode::Space, "B"));
  MyInput::ReturnHandle("B");
  EXPECT_EQ(MyInput::CurrentHandleName, "");
  EXPECT_TRUE(MyInput::GetKeyDown(KeyCode::Space, ""));
}

TEST_F(MyInputTest, MouseReadsAreGatedToo) {
  Input::MoveMouse({120.0f, 45.0f});
  Input::PressMouseButton(1);
  Input::Scroll(2.0f);
  Step();
  EXPECT_EQ(MyInput::MousePosition(""), glm::vec2(120.0f, 45.0f));
  EXPECT_TRUE(MyInput::GetMouseButtonDown(1, ""));
  EXPECT_TRUE(MyInput::GetMouseButton(1, ""));
  EXPECT_FLOAT_EQ(MyInput::GetMouseScroll(), Input::GetAxis("Mouse ScrollWheel"));
  EXPECT_GT(MyInput::GetMouseScroll(), 0.0f);

  MyInput::Handle("A");
  // A refused caller gets the zero vector, which can't be told apart from a real pointer at the
  // origin.
  EXPECT_EQ(MyInput::MousePosition("X"), glm::vec2(0.0f));
  EXPECT_EQ(MyInput::MousePosition(""), glm::vec2(0.0f));
  EXPECT_EQ(MyInput::MousePosition("A"), glm::vec2(120.0f, 45.0f));
  EXPECT_FALSE(MyInput::GetMouseButtonDown(1, ""));
  EXPECT_TRUE(MyInput::GetMouseButton(1, "A"));
  // The wheel is only read for ordinary gameplay, so even the holder gets 0.
  EXPECT_EQ(MyInput::GetMouseScroll(), 0.0f);

  Input::ReleaseMouseButton(1);
  Step();
  // The release is seen in this frame only by the holder; ordinary play doesn't learn of it.
  EXPECT_FALSE(MyInput::GetMouseButtonUp(1, ""));
  EXPECT_TRUE(MyInput::GetMouseButtonUp(1, "A"));
}

TEST_F(MyInputTest, LockUsesTheReasonOrLOCK) {
  MyInput::Lock();
  MyInput::Lock("SwitchScene");
  // A lock without a reason is held under the name "LOCK", so it is an entry like any other.
  EXPECT_EQ(MyInput::HandleList(), (Names{"LOCK", "SwitchScene"}));
  // An empty reason means "LOCK" here too. That entry isn't current, so "SwitchScene" stays in
  // charge.
  MyInput::ReleaseLock("");
  EXPECT_EQ(MyInput::CurrentHandleName, "SwitchScene");
  MyInput::ReleaseLock("SwitchScene");
  EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(MyInputTest, DebugLinesOnlyWhenAskedFor) {
  testsupport::LogCapture log;
  MyInput::Lock("quiet");
  EXPECT_TRUE(log.Lines().empty());

  MyInput::ShowDebugInfo = true;
  MyInput::Lock("Dialog");
  // Adds no line even with the flag on, since there is no reason to show.
  MyInput::Lock("");
  MyInput::ReleaseLock("Dialog");
  // The flag is static, so it is switched off again for the tests that follow.
  MyInput::ShowDebugInfo = false;
  std::vector<std::string> lines;
  for (auto& [level, line] : log.Lines()) lines.push_back(line);
  EXPECT_EQ(lines, (Names{"Lock(become Handle) because: Dialog", "Unlock(become ReturnHandle): Dialog"}));
}

TEST_F(MyInputTest, CLearDropsEveryHandle) {
  MyInput::Handle("event");
  MyInput::Handle("confirm");
  MyInput::CLear();
  EXPECT_TRUE(MyInput::IsEnabled());
  EXPECT_EQ(MyInput::CurrentHandleName, "");
  // With the list empty, the empty name matches again, which reopens input for ordinary play.
  EXPECT_TRUE(MyInput::IsMatched(""));
}

}  // namespace
