/*
 * Covers the search for a bracketed name in a text and the component that swaps such names for
 * inline icons. The search is tested as a plain function on strings; the component needs a canvas,
 * a text and frames to run. Over its first frames it rewrites the text, leaving spaces where a
 * known name stood, and hangs an icon object below the text. It does this once, so text set later
 * keeps its brackets.
 */
#include "ui/InlineImageText.h"

#include <gtest/gtest.h>

#include "cards/view/CardViewTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using Game::UI::InlineImageText;

// The index counts code points, not bytes: the two Chinese characters before [Power] give 2,
// though they take six bytes in UTF-8. Empty brackets are passed over, so "[]x[y]" yields y at 3.
// The match opens at the first bracket, which makes the name in "[[a]" equal to "[a". Without a
// match both strings are empty and the index is 0, so 0 alone does not tell a miss from a match at
// the start.
TEST(InlineImageText, FindsTheFirstBracketedNameInCodePoints) {
  struct Row {
    const char* text;
    const char* whole;
    const char* name;
    size_t index;
  };
  for (const Row& row : {Row{"a [b] c", "[b]", "b", 2}, Row{"[]x[y]", "[y]", "y", 3}, Row{"中文[Power]", "[Power]", "Power", 2},
                         Row{"[[a]", "[[a]", "[a", 0}, Row{"abc", "", "", 0}, Row{"[open", "", "", 0}}) {
    auto found = InlineImageText::FindPlaceholder(row.text);
    EXPECT_EQ(found.whole, row.whole) << row.text;
    EXPECT_EQ(found.name, row.name) << row.text;
    EXPECT_EQ(found.index, row.index) << row.text;
  }
}

class InlineImageTextTest : public viewtests::CardViewTest {
 protected:
  // The canvas is made on first use and shared by later texts of the same test. The content is set
  // before InlineImageText is attached, because the component handles a text just once.
  engine::ui::Text* TextWith(const std::string& content) {
    if (!canvas_) canvas_ = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    engine::GameObject* object = engine::GameObject::Create("Line", &canvas_->transform());
    engine::ui::EnsureRect(object)->SetSizeDelta({300, 40});
    auto* text = object->AddComponent<engine::ui::Text>();
    text->fontSize = 20;
    text->SetText(content);
    object->AddComponent<InlineImageText>();
    return text;
  }
};

TEST_F(InlineImageTextTest, TheSkillNameBecomesRoomForItsIconAtTheFirstCharacter) {
  engine::ui::Text* text = TextWith("<b>[Power]</b> 力量 [Power]");
  Step();
  // Read between the two steps, because afterwards character 0 belongs to the rewritten text. The
  // icon is expected at this corner.
  const glm::vec3 expected = text->transform().TransformPoint(glm::vec3(text->characters()[0].bottomLeft, 0.0f));
  Step();
  // Both occurrences turn into three spaces and the tags survive. The four spaces at the end are
  // the original one plus three.
  EXPECT_EQ(text->text(), "<b>   </b> 力量    ");
  engine::Transform* icon = text->transform().Find("InlineIcon");
  ASSERT_TRUE(icon);
  auto* image = icon->gameObject()->GetComponent<engine::ui::Image>();
  ASSERT_TRUE(image && image->sprite());
  EXPECT_FALSE(image->raycastTarget);
  auto* rect = engine::ui::EnsureRect(icon->gameObject());
  // A pivot at the lower left lets the icon's position equal the character's bottom-left corner
  // directly.
  EXPECT_EQ(rect->pivot(), glm::vec2(0.0f));
  EXPECT_EQ(rect->sizeDelta(), glm::vec2(15.0f));
  EXPECT_LT(glm::length(icon->position() - expected), 1e-3f);

  text->SetText("[Power] later");
  StepFrames(3);
  EXPECT_EQ(text->text(), "[Power] later") << "only processed once, at start";
}

TEST_F(InlineImageTextTest, AnUnknownNameIsRemovedWithoutAnIcon) {
  engine::ui::Text* text = TextWith("[Nope] x [Nope]");
  StepFrames(2);
  // Unlike a known name, an unknown one leaves no gap: the two spaces that remain stood around the
  // x already.
  EXPECT_EQ(text->text(), " x ");
  EXPECT_FALSE(text->transform().Find("InlineIcon"));
}

}  // namespace
