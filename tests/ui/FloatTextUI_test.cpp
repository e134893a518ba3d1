#include "ui/FloatTextUI.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "support/EngineFixture.h"

namespace {

using Game::Cards::FloatTextAnim;
using Game::UI::FloatTextUI;

class FloatTextUITest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::World::BeginBatch();
    service = engine::GameObject::Create("FloatTextUI")->AddComponent<FloatTextUI>();
    card = engine::GameObject::Create("Card");
    other = engine::GameObject::Create("Other");
    engine::World::EndBatch();
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (auto* text : service->ShownTexts()) texts.push_back(text->text + " " + std::to_string(text->fontSize));
    return texts;
  }
  FloatTextUI* service = nullptr;
  engine::GameObject* card = nullptr;
  engine::GameObject* other = nullptr;
};

TEST_F(FloatTextUITest, TextsOfOneOwnerFollowEachOtherAFifthOfASecondApart) {
  service->DisplaySingleText(&card->transform(), "<size=150%>3</size>", "#BBBBBBFF", FloatTextAnim::TextUp);
  service->DisplaySingleText(&card->transform(), "<size=150%>2</size>", "#FFFFFFFF", FloatTextAnim::TextUp);
  service->DisplaySingleText(&other->transform(), "HP: 5", "#66FF66ff", FloatTextAnim::TextUp);
  // The first of each owner at once, sized by its tag; the second waits.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"3 66", "HP: 5 44"}));
  EXPECT_EQ(service->ShownTexts()[0]->color, engine::Color(0xBB / 255.0f, 0xBB / 255.0f, 0xBB / 255.0f, 1.0f));
  StepSeconds(0.15f);
  EXPECT_EQ(Shown().size(), 2u);
  StepSeconds(0.1f);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"3 66", "HP: 5 44", "2 66"}));
  // Each rises above its owner and fades out, then goes.
  const float startY = service->ShownTexts()[2]->transform().position().y;
  StepSeconds(0.4f);
  EXPECT_GT(service->ShownTexts().back()->transform().position().y, startY);
  EXPECT_LT(service->ShownTexts().back()->color.a, 1.0f);
  StepSeconds(1.0f);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(FloatTextUITest, AMissingOwnerOrAnUnreadableColourShowsNothing) {
  service->DisplaySingleText(nullptr, "1", "#FFFFFFFF", FloatTextAnim::TextUp);
  service->DisplaySingleText(&card->transform(), "1", "not a colour", FloatTextAnim::TextUp);
  service->DisplayBuffDelta(&card->transform(), nullptr, 2, FloatTextAnim::TextUp);
  StepSeconds(0.5f);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(FloatTextUITest, FallingTextsSink) {
  service->DisplaySingleText(&card->transform(), "-1 力量", "#ff2727ff", FloatTextAnim::TextDown);
  const float startY = service->ShownTexts()[0]->transform().position().y;
  StepSeconds(0.4f);
  EXPECT_LT(service->ShownTexts()[0]->transform().position().y, startY);
}

}  // namespace
