/*
 * Drives an InputField with simulated keys, typed text and pointer presses, and checks its text,
 * caret, selection, notifications and drawing. The fixture builds one field on a canvas and
 * records what onValueChanged reports. Input is queued first and reaches the field at the next
 * Step, so the number and length of the steps are part of what a test says.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDraw.h"

using namespace uitest;

namespace {

// Focuses the field from inside a frame's Update, so that the focus and the key's typed character
// fall in the same frame. The field must be set before the key goes down, as it is used without a
// null check.
class OpenOnBackQuote : public Behaviour {
 public:
  InputField* field = nullptr;
  void Update() override {
    if (Input::GetKeyDown(KeyCode::BackQuote)) field->ActivateInputField();
  }
};

// The helpers are public because the lambdas in the Edit table call them through an InputFieldTest
// reference from outside the class.
class InputFieldTest : public UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    field = MakeField("Field", {400, 300});
    field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
  }
  // The image gives the field a 300 by 40 area to press, and the label stretched over it shows the
  // text. Left alignment puts the start of the text at the label's left edge, which the scrolling
  // test measures from.
  InputField* MakeField(const std::string& name, glm::vec2 centre) {
    Image* face = ImageAt(name, centre, {300, 40});
    auto* made = face->gameObject()->AddComponent<InputField>();
    GameObject* label = GameObject::Create("Text", &face->transform());
    EnsureRect(label)->StretchToParent();
    made->textComponent = label->AddComponent<Text>();
    made->textComponent->fontSize = 20;
    made->textComponent->alignment = TextAnchor::MiddleLeft;
    return made;
  }
  // A key with modifiers held, in one frame.
  void Key(KeyCode key, bool shift = false, bool control = false) {
    if (shift) Input::PressKey(KeyCode::LeftShift);
    if (control) Input::PressKey(KeyCode::LeftControl);
    Input::TapKey(key);
    // The modifiers are still down in this frame, so the field sees them together with the key.
    // The second Step lets their release arrive before the next key, which makes each call last
    // two frames.
    Step();
    if (shift) Input::ReleaseKey(KeyCode::LeftShift);
    if (control) Input::ReleaseKey(KeyCode::LeftControl);
    Step();
  }
  void Type(const std::string& text) {
    Input::TypeText(text);
    Step();
  }
  // The extra Step is needed: characters typed in the frame that gives the focus are dropped.
  void Focus() {
    field->ActivateInputField();
    Step();
  }
  InputField* field = nullptr;
  std::vector<std::string> changes;
};

// One editing step and what the field holds after it.
struct Edit {
  const char* what;
  std::function<void(InputFieldTest&)> act;
  const char* text;
  // Counted in characters, not bytes: after "你好" it is 2, though the text takes 6 bytes in UTF-8.
  int caret;
  // The fixed end of the selection, equal to the caret when nothing is selected. Caret 2 and
  // anchor 4 in "helXlo" select "lX", and backspace then leaves "helo".
  int anchor;
};

TEST_F(InputFieldTest, EditsWithTheKeyboardAndKeepsTheCaretAndSelection) {
  Focus();
  // Each row edits what the row before left, so one wrong step upsets those after it. With caret 4
  // and anchor 2, a plain left goes to 2, the near end of the selection, and not to 3.
  const Edit edits[] = {
      {"type", [](InputFieldTest& t) { t.Type("hello"); }, "hello", 5, 5},
      {"left twice", [](InputFieldTest& t) { t.Key(KeyCode::LeftArrow); t.Key(KeyCode::LeftArrow); }, "hello", 3, 3},
      {"type at the caret", [](InputFieldTest& t) { t.Type("X"); }, "helXlo", 4, 4},
      {"select left", [](InputFieldTest& t) { t.Key(KeyCode::LeftArrow, true); t.Key(KeyCode::LeftArrow, true); },
       "helXlo", 2, 4},
      {"backspace the selection", [](InputFieldTest& t) { t.Key(KeyCode::Backspace); }, "helo", 2, 2},
      {"select to the end", [](InputFieldTest& t) { t.Key(KeyCode::End, true); }, "helo", 4, 2},
      {"left drops the selection", [](InputFieldTest& t) { t.Key(KeyCode::LeftArrow); }, "helo", 2, 2},
      {"home", [](InputFieldTest& t) { t.Key(KeyCode::Home); }, "helo", 0, 0},
      {"delete", [](InputFieldTest& t) { t.Key(KeyCode::Delete); }, "elo", 0, 0},
      {"backspace at the start", [](InputFieldTest& t) { t.Key(KeyCode::Backspace); }, "elo", 0, 0},
      {"select all", [](InputFieldTest& t) { t.Key(KeyCode::A, false, true); }, "elo", 3, 0},
      {"typing replaces it", [](InputFieldTest& t) { t.Type("你好"); }, "你好", 2, 2},
      {"right at the end", [](InputFieldTest& t) { t.Key(KeyCode::RightArrow); }, "你好", 2, 2},
      {"backspace a wide character", [](InputFieldTest& t) { t.Key(KeyCode::Backspace); }, "你", 1, 1},
      {"no line breaks or tabs", [](InputFieldTest& t) { t.Type("a\nb\tc\x7f"); }, "你abc", 4, 4},
  };
  for (const Edit& e : edits) {
    e.act(*this);
    EXPECT_EQ(field->text(), e.text) << e.what;
    EXPECT_EQ(field->caretPosition(), e.caret) << e.what;
    EXPECT_EQ(field->selectionAnchor(), e.anchor) << e.what;
  }
  // Fifteen steps give seven changes. Typing over the selected "elo" is reported once, as "你好",
  // with no empty text in between.
  EXPECT_EQ(changes, (std::vector<std::string>{"hello", "helXlo", "helo", "elo", "你好", "你", "你abc"}));
  EXPECT_EQ(field->textComponent->text(), "你abc");
  EXPECT_FALSE(field->textComponent->richText) << "it shows what was typed, tags included";
}

TEST_F(InputFieldTest, TellsEveryChangeOfTheTextOnce) {
  Focus();
  Type("ab");
  Key(KeyCode::LeftArrow);
  Key(KeyCode::Home, true);
  // The same text again is no change and is not reported. No Step follows these calls, so SetText
  // reports at once.
  field->SetText("ab");
  field->SetText("xyz");
  field->SetTextWithoutNotify("q");
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "xyz"})) << "typed text arrives once a frame; caret moves are silent";
  EXPECT_EQ(field->caretPosition(), 0);
  field->MoveTextEnd(false);
  EXPECT_EQ(field->caretPosition(), 1) << "the caret stays within the text";
}

TEST_F(InputFieldTest, TakesTypingOnlyWhileFocusedAndNotInTheFrameItWasFocused) {
  Type("lost");
  EXPECT_EQ(field->text(), "");
  // Focused by a key whose typed character comes in the same frame.
  field->gameObject()->AddComponent<OpenOnBackQuote>()->field = field;
  // Both are queued before a single Step, so the key that focuses the field and its character
  // share a frame.
  Input::TapKey(KeyCode::BackQuote);
  Input::TypeText("`");
  Step();
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(field->text(), "") << "the key that opened a window is not typed into it";
  Type("a");
  EXPECT_EQ(field->text(), "a");

  InputField* other = MakeField("Other", {400, 100});
  Step();
  other->ActivateInputField();
  // Checked before any Step: the focus passes from one field to the other within the call.
  EXPECT_TRUE(other->isFocused());
  EXPECT_FALSE(field->isFocused()) << "one field takes typing at a time";
  Step();
  Type("b");
  EXPECT_EQ(field->text(), "a");
  EXPECT_EQ(other->text(), "b");
  other->gameObject()->SetActive(false);
  EXPECT_EQ(InputField::focused(), nullptr) << "a hidden field gives up typing";
}

TEST_F(InputFieldTest, AHeldKeyRepeatsAfterAPause) {
  Focus();
  Type("abcdefghij");
  Input::PressKey(KeyCode::Backspace);
  Step();
  EXPECT_EQ(field->text(), "abcdefghi");
  Step(0.3f);
  EXPECT_EQ(field->text(), "abcdefghi") << "no repeat before half a second";
  // 0.3 and 0.25 make 0.55 seconds, just past the half second, so one more character goes.
  Step(0.25f);
  EXPECT_EQ(field->text(), "abcdefgh");
  Step(0.06f);
  Step(0.06f);
  EXPECT_EQ(field->text(), "abcdef") << "then a step every 0.05 seconds";
  Input::ReleaseKey(KeyCode::Backspace);
  // Together these steps outlast the first pause, so a key still taken as held would delete again.
  Step(0.3f);
  Step(0.3f);
  EXPECT_EQ(field->text(), "abcdef");
}

TEST_F(InputFieldTest, ShowsWhatAnInputMethodComposesUntilItIsTyped) {
  Focus();
  Type("ab");
  Key(KeyCode::LeftArrow);
  // The caret stands at 1, between the letters, so the composed "ni" is shown there: "a", "ni",
  // "b".
  Input::SetComposition("ni", 1);
  Step();
  EXPECT_EQ(field->text(), "ab") << "composed text is not the field's yet";
  EXPECT_EQ(field->textComponent->text(), "anib");
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "ab") << "the input method owns the editing keys while it composes";
  // The finished character goes in at the caret and takes the place of the composition, moving the
  // caret from 1 to 2.
  Input::TypeText("你");
  Step();
  EXPECT_EQ(field->text(), "a你b");
  EXPECT_EQ(field->textComponent->text(), "a你b");
  EXPECT_EQ(field->caretPosition(), 2);
}

TEST_F(InputFieldTest, KeepsToItsCharacterLimit) {
  field->characterLimit = 3;
  Focus();
  // The part that fits is kept and the rest is cut off; the text is not refused as a whole.
  // SetText is held to the same limit.
  Type("abcdef");
  EXPECT_EQ(field->text(), "abc");
  field->SetText("wxyz");
  EXPECT_EQ(field->text(), "wxy");
}

TEST_F(InputFieldTest, APressPlacesTheCaretAndAPressElsewhereEndsTyping) {
  field->SetText("abcdef");
  // Lets the text be laid out, since the character boxes read below come from its layout.
  Step();
  // The fixed metrics give every character the same advance; press right of the third.
  const auto& chars = field->textComponent->characters();
  ASSERT_EQ(chars.size(), 6u);
  // One unit right of the third character's middle, the nearest gap is the one after it, so the
  // caret lands at 3. Left of the middle it would be 2.
  const glm::vec3 world = field->textComponent->transform().TransformPoint(
      glm::vec3((chars[2].bottomLeft.x + chars[2].topRight.x) * 0.5f + 1.0f, 0, 0));
  MoveTo(glm::vec2(world));
  Input::PressMouseButton(0);
  Step();
  Input::ReleaseMouseButton(0);
  Step();
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(field->caretPosition(), 3);

  // Well outside the field, which covers 250 to 550 across and 280 to 320 up.
  MoveTo({50, 550});
  Input::PressMouseButton(0);
  Step();
  Input::ReleaseMouseButton(0);
  Step();
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, ALongLineScrollsToKeepTheCaretInside) {
  Focus();
  RectTransform* shown = field->textComponent->rectTransform();
  const float home = shown->anchoredPosition().x;
  Type(std::string(60, 'w'));
  const float width = shown->rect().width;
  // Gives the caret's distance from the left edge of the visible area: 0 is that edge, width the
  // right one. A caret after the last character has no box of its own, so the right side of the
  // last box is used; the text must not be empty. The shift from home adds in how far the label
  // has scrolled.
  const auto caretOnScreen = [&] {
    const auto& chars = field->textComponent->characters();
    const float x = field->caretPosition() < static_cast<int>(chars.size()) ? chars[field->caretPosition()].bottomLeft.x
                                                                           : chars.back().topRight.x;
    return x - shown->rect().x + (shown->anchoredPosition().x - home);
  };
  EXPECT_LT(shown->anchoredPosition().x, home) << "the start has scrolled out on the left";
  EXPECT_NEAR(caretOnScreen(), width, 1.0f) << "the caret at the right edge";
  Key(KeyCode::Home);
  EXPECT_FLOAT_EQ(shown->anchoredPosition().x, home);
  EXPECT_NEAR(caretOnScreen(), 0.0f, 1.0f);
}

TEST_F(InputFieldTest, DrawsTheCaretWhileFocusedAndTheSelection) {
  Focus();
  Type("abc");
  auto* caret = field->textComponent->gameObject()->GetComponentInChildren<InputFieldCaret>();
  ASSERT_NE(caret, nullptr);
  auto drawn = [&] {
    // A new context for each call, so the count covers this one drawing.
    UIDrawContext context;
    caret->Draw(context);
    return context.items.size();
  };
  EXPECT_EQ(drawn(), 1u) << "the caret, blinking on";
  Step(0.3f);
  Step(0.3f);
  EXPECT_EQ(drawn(), 0u) << "and off";
  // Shift with Home selects all three characters, with the caret at 0 and the anchor at 3.
  Key(KeyCode::Home, true);
  EXPECT_EQ(drawn(), 1u) << "a selection shows instead of the caret";
  field->DeactivateInputField();
  Key(KeyCode::End);
  EXPECT_EQ(drawn(), 1u) << "the selection stays drawn, without a caret";
}

}  // namespace
