/*
 * Tests the description window that opens for whatever the player points at, from placing it to
 * choosing its lines. Messages become text elements, card previews or both; elements are kept for
 * reuse when the same line is shown again. The hover checker passes enter and exit to the window,
 * which remembers whom it is showing for, so a late exit of another target does not close it.
 * Elements are readable as soon as Show returns, while the fade, placeholder removal and preview
 * positions need frames.
 */
#include "ui/describe/DescriptionWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/describe/CardInfo.h"
#include "cards/describe/IDescriberMessage.h"
#include "cards/view/CardTemplates.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "ui/describe/CardInfoChecker.h"
#include "ui/describe/Describer.h"

namespace {

using Game::UI::Describer;
using Game::UI::DescriberMessage;
using Game::UI::DescriptionWindow;

// The name is the same for every type, so cards from here differ by type alone.
std::shared_ptr<Game::Cards::Card> Bare(Game::Cards::CardType type) {
  auto data = std::make_shared<Game::Cards::CardData>();
  data->CardType = type;
  data->CardName = "pea";
  return std::make_shared<Game::Cards::Card>(data);
}

// Something the player can point at, with lines of its own.
class Lines : public engine::Behaviour, public Game::UI::IDescriberMessage {
 public:
  std::vector<DescriberMessage> lines;
  // The returned optional is always filled, even with an empty list, and holds a copy; changing
  // lines later does not alter a message already handed out.
  std::optional<std::vector<DescriberMessage>> GetMessage() override { return lines; }
};

class DescriptionWindowTest : public testsupport::EngineTest {
 protected:
  // Card and describer templates are registered before the host is created. The main camera is
  // made in the same batch, as distances and screen positions are taken from it. The window is
  // fetched after the first frame.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Input::SetScreenSize(1280, 720);
    Game::Cards::CardTemplates::Register();
    Describer::RegisterTemplates();
    engine::World::BeginBatch();
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainTag);
    eye->AddComponent<engine::Camera>();
    host = Describer::CreateOnCanvas(engine::GameObject::Create("Scene")->transform());
    engine::World::EndBatch();
    Step();
    window = host->GetMainWindow();
  }
  // The lines are filled in before CardInfo is attached, so the hover component finds a complete
  // message source from its start.
  Lines* Pointable(const std::string& text, glm::vec3 at) {
    engine::GameObject* object = engine::GameObject::Create("Pointable");
    object->transform().SetPosition(at);
    auto* lines = object->AddComponent<Lines>();
    lines->lines = {DescriberMessage(text)};
    object->AddComponent<Game::UI::CardInfo>();
    return lines;
  }
  // Reads the text elements in display order. Cards without content have no element and appear in
  // cardPreviewWindows instead.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (auto* element : window->Elements()) texts.push_back(element->text->text());
    return texts;
  }
  Describer* host = nullptr;
  DescriptionWindow* window = nullptr;
};

TEST_F(DescriptionWindowTest, WorldTargetsShrinkWithDistanceWithinTheirLimits) {
  window->perspectiveReferenceDistance = 5.0f;
  window->perspectiveScaleMin = 0.4f;
  // The scale is reference / distance, held between 0.4 and 1: 5/10 = 0.5; 5/20 = 0.25 is raised
  // to 0.4; 5/2 = 2.5 is cut to 1. The points lie on the z axis and the camera is never moved, so
  // z is the distance.
  const std::pair<float, float> rows[] = {{10.0f, 0.5f}, {20.0f, 0.4f}, {2.0f, 1.0f}, {5.0f, 1.0f}};
  for (auto [distance, scale] : rows)
    EXPECT_FLOAT_EQ(window->GetPerspectiveScale(glm::vec3(0, 0, distance)), scale) << distance;
}

TEST_F(DescriptionWindowTest, TheWindowStaysInsideTheScreenByItsPivot) {
  window->Show(DescriberMessage("a line"));
  Step();
  // The rect is in canvas units and the clamp in pixels; lossyScale converts between them.
  const float w = window->rectTransform->rect().width * window->transform().lossyScale().x;
  const float h = window->rectTransform->rect().height * window->transform().lossyScale().y;
  // Pivot at the left middle: the right side stays 12 px inside, the bottom half-height + 12 up.
  const glm::vec3 clamped = window->ClampPositionToScreen(glm::vec3(5000.0f, -50.0f, 3.0f));
  EXPECT_NEAR(clamped.x, 1280.0f - 12.0f - w, 0.01f);
  EXPECT_NEAR(clamped.y, 12.0f + h * 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(clamped.z, 3.0f);
  const glm::vec3 inside(400.0f, 300.0f, 0.0f);
  EXPECT_EQ(window->ClampPositionToScreen(inside), inside);
}

TEST_F(DescriptionWindowTest, CardLinesStandAsPreviewsLeftOfTheWindowCentredOnIt) {
  testsupport::LogCapture log;
  // A null message is logged and changes nothing, so the window stays hidden.
  window->Show(nullptr);
  EXPECT_TRUE(log.Contains("?????message"));
  EXPECT_FALSE(window->gameObject()->activeSelf()) << "left as it was";

  for (int count : {2, 3}) {
    std::vector<DescriberMessage> lines{DescriberMessage("text")};
    for (int i = 0; i < count; ++i) lines.emplace_back(Bare(Game::Cards::CardType::PeaShooter));
    // Content and a card: both a line and a preview.
    if (count == 3) lines.back() = DescriberMessage(Bare(Game::Cards::CardType::PeaShooter), "with text");
    window->Show(&lines);
    window->SetPos(&host->transform(), glm::vec3(0.0f));
    Step();
    ASSERT_EQ(window->cardPreviewWindows.size(), static_cast<size_t>(count));
    // With three cards the last also has content, so it adds a second text element next to "text"
    // while still counting as a preview.
    EXPECT_EQ(window->Elements().size(), count == 3 ? 2u : 1u);
    const glm::vec3 at = window->transform().position();
    for (int i = 0; i < count; ++i) {
      const glm::vec3 preview = window->cardPreviewWindows[i]->transform().position();
      EXPECT_NEAR(preview.x - at.x, -0.16f * 1280.0f, 0.5f);
      // Previews are 0.11 of the screen height apart, 79.2 px, and centred on the window. Two
      // stand at +39.6 and -39.6, three at +79.2, 0 and -79.2. The column is 0.16 of the width,
      // 204.8 px, to the left.
      EXPECT_NEAR(preview.y - at.y, 0.11f * 720.0f * ((count - 1) * 0.5f - i), 0.5f) << count << " " << i;
    }
  }
  window->Hide();
  EXPECT_TRUE(window->cardPreviewWindows.empty());
}

TEST_F(DescriptionWindowTest, TheWindowWaitsThenFadesIn) {
  window->Show(DescriberMessage("a line"));
  // At 0.35 s the window is still fully transparent; at 0.75 s in total the wait and the fade are
  // both over.
  StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(window->group->alpha(), 0.0f);
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(window->group->alpha(), 1.0f);
}

// Pointing from card to card shows the same lines again and again: a line
// shown before, still shown or hidden since, keeps its object when everything
// it is made from is as it was; any other line is made anew. The lines stand
// in the order given.
TEST_F(DescriptionWindowTest, ALineShownBeforeKeepsItsObject) {
  const std::vector<DescriberMessage> shown{DescriberMessage("one"), DescriberMessage("two", std::string("#204060"))};
  using Lines = std::vector<DescriberMessage>;
  const struct {
    const char* what;
    std::function<void(Lines&)> change;
    // Counts text elements, so the added preview card leaves this list at two entries. For "a line
    // twice" the old object can serve one of the two equal lines, and the second needs a new one:
    // true, true, false.
    std::vector<bool> kept;  // of each line shown after the change
  } cases[] = {
      {"the same lines", [](Lines&) {}, {true, true}},
      {"a card to preview besides", [](Lines& l) { l.emplace_back(Bare(Game::Cards::CardType::PeaShooter)); },
       {true, true}},
      {"the lines swapped", [](Lines& l) { std::swap(l[0], l[1]); }, {true, true}},
      {"another text", [](Lines& l) { l[1].Content = "three"; }, {true, false}},
      {"another background", [](Lines& l) { l[1].BackGroundColorStr = "#602040"; }, {true, false}},
      {"another alpha", [](Lines& l) { l[0].TextAlpha = 0.5f; }, {false, true}},
      {"another alignment", [](Lines& l) { l[0].alignmentOption = Game::UI::TextAlignmentOptions::Center; },
       {false, true}},
      {"a line fewer", [](Lines& l) { l.pop_back(); }, {true}},
      {"a line twice", [](Lines& l) { l.push_back(l[0]); }, {true, true, false}},
  };
  for (const auto& c : cases) {
    // Reuse has to work from both states: lines still on display and lines put away by Hide.
    for (bool hideBetween : {true, false}) {
      window->Show(&shown);
      StepFrames(2);  // the lines settle
      // Read anew in every round, so an object left from an earlier round cannot count as kept
      // unless it was shown in this one.
      const std::vector<Game::UI::DescriptionElement*> before = window->Elements();
      if (hideBetween) {
        window->Hide();
        Step();
      }
      Lines again = shown;
      c.change(again);
      window->Show(&again);
      StepFrames(2);
      EXPECT_TRUE(window->gameObject()->activeSelf()) << c.what;
      std::vector<std::string> texts;
      // Builds the expected texts from the changed messages, leaving out the card-only line, which
      // has no content.
      for (const DescriberMessage& line : again)
        if (!line.Content.empty()) texts.push_back(line.Content);
      EXPECT_EQ(ShownTexts(), texts) << c.what;
      std::vector<bool> kept;
      for (auto* element : window->Elements())
        kept.push_back(std::find(before.begin(), before.end(), element) != before.end());
      EXPECT_EQ(kept, c.kept) << c.what << (hideBetween ? ", hidden between" : ", shown straight on");
      window->Clear();
    }
  }
  // From one card to another and back: the first card's lines come back.
  const std::vector<DescriberMessage> other{DescriberMessage("other")};
  window->Show(&shown);
  StepFrames(2);
  const std::vector<Game::UI::DescriptionElement*> first = window->Elements();
  window->Show(&other);
  StepFrames(2);
  window->Show(&shown);
  StepFrames(2);
  EXPECT_EQ(window->Elements(), first);
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"one", "two"}));
  window->Clear();
  // Only the latest lines are kept: after ten cards, the first card's line is gone.
  std::vector<engine::Ref<engine::GameObject>> madeFor;
  for (int card = 0; card < 10; ++card) {
    window->Show(DescriberMessage("line " + std::to_string(card)));
    StepFrames(2);
    madeFor.emplace_back(window->Elements().front()->gameObject());
  }
  EXPECT_FALSE(madeFor[0]) << "let go";
  window->Show(DescriberMessage("line 1"));
  Step();
  ASSERT_TRUE(madeFor[1]);
  EXPECT_EQ(window->Elements().front()->gameObject(), madeFor[1].Get()) << "kept";
  // A line that was let go must come back with the right text on a new object.
  window->Show(DescriberMessage("line 0"));
  Step();
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"line 0"}));
  window->Clear();
  // A line hidden before it had put its placeholder away is made again.
  const std::vector<DescriberMessage> marked{DescriberMessage("[NoSuchSkill] burns")};
  Game::UI::DescriptionElement* unsettled = nullptr;
  window->Show(&marked);
  // One frame is not enough for the placeholder to be removed. If this object were reused after
  // hiding, it could keep the raw "[NoSuchSkill]", so the second Show has to make another; the
  // unknown name then vanishes and leaves " burns".
  Step();  // the line starts: its placeholder goes in the next frame
  unsettled = window->Elements().front();
  window->Hide();
  Step();
  window->Show(&marked);
  StepFrames(2);
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{" burns"}));
  EXPECT_NE(window->Elements().front(), unsettled);
  window->Clear();
  // A line destroyed from outside is made again.
  window->Show(&shown);
  Step();
  // The window is not told of this destruction. It has to notice the dead object when the lines
  // are shown again and rebuild that line.
  engine::Destroy(window->Elements().front()->gameObject());
  Step();
  window->Hide();
  window->Show(&shown);
  Step();
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(DescriptionWindowTest, PointingFromOneCardToAnotherShowsOnlyTheSecond) {
  Lines* first = Pointable("first", glm::vec3(-1, 0, 6));
  Lines* second = Pointable("second", glm::vec3(1, 0, 6));
  Step();
  auto* checker = host->gameObject()->AddComponent<Game::UI::CardInfoChecker>();
  checker->OnCardEnter(first->gameObject());
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"first"}));
  // The second target is entered before the first is left. The exit that follows names the first,
  // so the window must compare it with its current target before hiding.
  checker->OnCardEnter(second->gameObject());
  checker->OnCardExit(first->gameObject());
  EXPECT_TRUE(window->gameObject()->activeSelf()) << "leaving the first does not hide the second's window";
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"second"}));
  EXPECT_TRUE(window->IsShowingFor(&second->transform()));
  // A stale exit of the first, or its destruction, leaves the window alone.
  first->gameObject()->GetComponent<Game::UI::CardInfo>()->OnPointerExit();
  engine::Destroy(first->gameObject());
  Step();
  EXPECT_TRUE(window->gameObject()->activeSelf());
  // Leaving the current target hides the window at once; no frame is stepped before the check.
  checker->OnCardExit(second->gameObject());
  EXPECT_FALSE(window->gameObject()->activeSelf());
  // A disabled hover target opens nothing.
  second->gameObject()->GetComponent<Game::UI::CardInfo>()->SetIsEnable(false);
  checker->OnCardEnter(second->gameObject());
  EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(DescriptionWindowTest, ACardOutlivingTheHostGoesQuietly) {
  // A scene's teardown may take the host first; the card then has nothing to
  // hide, which is no missing service.
  Lines* card = Pointable("card", glm::vec3(0, 0, 6));
  Step();
  // Starts after setup, so the count covers the two destructions alone. A frame follows each of
  // them, so the host is really gone before the card goes.
  testsupport::LogCapture log;
  engine::Destroy(host->gameObject());
  Step();
  engine::Destroy(card->gameObject());
  Step();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << (log.Lines().empty() ? "" : log.Lines().front().second);
}

TEST_F(DescriptionWindowTest, TheHoverCheckWaitsItsCoolDownAndNotWhilePaused) {
  auto* checker = host->gameObject()->AddComponent<Game::UI::CardInfoChecker>();
  Step();
  // Set back to zero because the frame before may already have added to it.
  checker->coolDownTimer = 0.0f;
  Step(0.02f);
  EXPECT_NEAR(checker->coolDownTimer, 0.02f, 1e-4) << "not yet";
  // Ten frames at time scale 0 leave the timer at 0.02, so it counts scaled time. The scale is put
  // back before the last step, which brings the total to 0.06, enough for the check to run and
  // reset it.
  engine::Time::timeScale = 0.0f;
  StepFrames(10);
  EXPECT_NEAR(checker->coolDownTimer, 0.02f, 1e-4) << "paused: no time passes, no check";
  engine::Time::timeScale = 1.0f;
  Step(0.04f);
  EXPECT_FLOAT_EQ(checker->coolDownTimer, 0.0f) << "checked and reset";
}

}  // namespace
