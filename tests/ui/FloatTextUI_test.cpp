/*
 * Shows short texts over target objects and follows them through queueing, movement and return to
 * the pool. Texts for the same owner wait their turn while different owners do not hold each other
 * up, so the cases choose owners to get either effect. Time passes only in StepSeconds, and the
 * waits within a case add up.
 */
#include "ui/FloatTextUI.h"

#include <gtest/gtest.h>

#include "cards/buffs/CardBuff.h"
#include "cards/config/CardSkillSO.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using Game::Cards::FloatTextAnim;
using Game::UI::BuffUIElement;
using Game::UI::FloatTextUI;

// Gives each case a new service on a canvas and two separate owners. The raw pointers are borrowed
// from the world, which the base fixture's reset empties.
class FloatTextUITest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FloatTextUI::RegisterTemplates();
    engine::World::BeginBatch();
    service = FloatTextUI::CreateOnCanvas(engine::GameObject::Create("Scene")->transform());
    card = engine::GameObject::Create("Card");
    other = engine::GameObject::Create("Other");
    engine::World::EndBatch();
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (auto* element : service->ShownElements()) texts.push_back(element->Text()->text());
    return texts;
  }
  std::shared_ptr<Game::Cards::Buff::CardBuff> MakeBuff(const std::string& name, bool debuff) {
    auto buff = std::make_shared<Game::Cards::Buff::CardBuff>();
    buff->SkillSO = std::make_shared<Game::Cards::CardSkillSO>();
    buff->SkillSO->SkillName = name;
    buff->SkillSO->name = name;
    buff->SkillSO->IsBuff = true;
    buff->SetIsDebuff(debuff);
    return buff;
  }
  float TextY(BuffUIElement* element) const { return element->TextRect()->anchoredPosition().y; }
  FloatTextUI* service = nullptr;
  engine::GameObject* card = nullptr;
  engine::GameObject* other = nullptr;
};

TEST_F(FloatTextUITest, TextsOfOneOwnerFollowEachOtherAFifthOfASecondApart) {
  service->DisplaySingleText(&card->transform(), "3", "#BBBBBB", FloatTextAnim::TextUp);
  service->DisplaySingleText(&card->transform(), "2", "#FFFFFFFF", FloatTextAnim::TextUp);
  service->DisplaySingleText(&card->transform(), "1", "#FFFFFFFF", FloatTextAnim::TextUp);
  service->DisplaySingleText(&other->transform(), "HP: 5", "#66FF66ff", FloatTextAnim::TextUp);
  // The first of each owner at once, in its colour (six and eight hex digits both read).
  EXPECT_EQ(Shown(), (std::vector<std::string>{"3", "HP: 5"}));
  // The six-digit form carries no alpha; its red pair BB is 187, so the channel reads 187 / 255,
  // about 0.733.
  EXPECT_FLOAT_EQ(service->ShownElements()[0]->Text()->color().r, 0xBB / 255.0f);
  StepSeconds(0.15f);
  EXPECT_EQ(Shown().size(), 2u);
  StepSeconds(0.1f);
  EXPECT_EQ(Shown().size(), 3u) << "the second 0.2 s after the first";
  StepSeconds(0.2f);
  EXPECT_EQ(Shown().size(), 4u) << "the third 0.4 s after the first";
  // Each rises over 1.5 s, then goes back to the pool.
  BuffUIElement* last = service->ShownElements().back();
  // The third text appeared at 0.4 s and the clock now reaches about 1.2 s, so it has risen for
  // 0.8 s of its 1.5 s, roughly 70 * 0.8 / 1.5 = 37 units. It ends at 1.9 s, before the next check
  // at 2.2 s.
  StepSeconds(0.75f);
  EXPECT_GT(TextY(last), 20.0f);
  StepSeconds(1.0f);
  EXPECT_TRUE(Shown().empty());
  // Only four texts were shown, so ten or more means the pool also holds elements made in advance.
  EXPECT_GE(service->PooledCount(), 10);
}

TEST_F(FloatTextUITest, AMissingOwnerOrAnUnreadableColourShowsNothing) {
  service->DisplaySingleText(nullptr, "1", "#FFFFFFFF", FloatTextAnim::TextUp);
  service->DisplaySingleText(&card->transform(), "1", "not a colour", FloatTextAnim::TextUp);
  service->DisplayBuffDelta(&card->transform(), nullptr, 2, FloatTextAnim::TextUp);
  // Longer than the 0.2 s between queued texts, so one that was merely delayed would have appeared
  // by now.
  StepSeconds(0.5f);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(FloatTextUITest, TextsRiseOrSinkAndStandOverTheirTarget) {
  service->DisplaySingleText(&card->transform(), "up", "#ffffff", FloatTextAnim::TextUp);
  service->DisplaySingleText(&other->transform(), "down", "#ffffff", FloatTextAnim::TextDown);
  auto shown = service->ShownElements();
  ASSERT_EQ(shown.size(), 2u);
  StepSeconds(0.99f);
  // The rise is 70 units over 1.5 s, about 46 by now, and the fall is 50 units a second, about
  // -50. The tolerance of 3 absorbs the rounding up to whole frames, each worth less than one
  // unit.
  EXPECT_NEAR(TextY(shown[0]), 70.0f * 0.99f / 1.5f, 3.0f);
  EXPECT_NEAR(TextY(shown[1]), -50.0f * 0.99f, 3.0f);
  // Popped to 2, settled at 1.2.
  EXPECT_NEAR(shown[0]->TextRect()->transform().localScale().x, 1.2f, 1e-3);
}

TEST_F(FloatTextUITest, BuffChangesShowTheSignedLayerInTheGoodOrBadColour) {
  struct Row {
    bool debuff;
    int delta;
    std::string text;
    bool good;
  };
  // A gain is good on a buff and bad on a debuff, and a loss is the reverse: -1 on a debuff shows
  // the good colour. A change of 0 has no sign and counts as good on a buff.
  const Row rows[] = {
      {false, 2, "+2 力量", true}, {true, 2, "+2 力量", false}, {false, -1, "-1 力量", false},
      {true, -1, "-1 力量", true}, {false, 0, "0 力量", true},
  };
  for (const Row& row : rows) {
    auto buff = MakeBuff("力量", row.debuff);
    // A new owner for each row keeps its text from queueing behind the one before, so it is the
    // last element shown.
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    service->DisplayBuffDelta(&owner->transform(), buff.get(), row.delta, FloatTextAnim::TextUp);
    auto shown = service->ShownElements();
    ASSERT_FALSE(shown.empty());
    BuffUIElement* element = shown.back();
    EXPECT_EQ(element->Text()->text(), row.text);
    const engine::Color expected = row.good ? BuffUIElement::goodColor : BuffUIElement::badColor;
    // Comparing the green channel alone is enough only while the good and bad colours differ in
    // it.
    EXPECT_FLOAT_EQ(element->Text()->color().g, expected.g) << row.text << (row.debuff ? " debuff" : " buff");
    StepSeconds(2.0f);
  }
  // At a bare position a change of 0 shows nothing.
  auto buff = MakeBuff("力量", false);
  service->DisplayBuffDelta(glm::vec3(0.0f), buff.get(), 0, Game::UI::FloatTextUtils::Anim_TextUp);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(FloatTextUITest, MoreTextsThanThePoolHoldsStillShow) {
  std::vector<engine::GameObject*> owners;
  for (int i = 0; i < 14; ++i) {
    // With a single owner the texts would come 0.2 s apart; separate owners put all 14 on screen
    // at once.
    owners.push_back(engine::GameObject::Create("Owner"));
    service->DisplaySingleText(&owners.back()->transform(), std::to_string(i), "#ffffff", FloatTextAnim::TextWaveUp);
  }
  EXPECT_EQ(Shown().size(), 14u);
  StepSeconds(2.5f);
  EXPECT_TRUE(Shown().empty());
  // Elements added when the stock ran out are kept on return, so the pool ends with one for each
  // of the 14 texts.
  EXPECT_EQ(service->PooledCount(), 14);
}

}  // namespace
