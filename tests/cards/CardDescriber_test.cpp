/*
 * Checks the text that describes a card: its name line, then skills, tags and buffs, then the
 * skills those texts refer to, and previews of the cards they mention. Most tests make a card,
 * change its skills through the skill manager and compare the describer's messages as strings. The
 * last two build skill infos straight from their assets and check titles, placeholders and
 * references that lead back to themselves.
 */
#include "cards/CardDescriber.h"

#include <gtest/gtest.h>

#include "CardRuntimeSupport.h"
#include "cards/CardSkillInfo.h"

namespace {

using cardtests::CardRuntimeTest;
using Game::Cards::CardType;
using Game::UI::DescriberMessage;
using Strings = std::vector<std::string>;

class CardDescriberTest : public CardRuntimeTest {
 protected:
  // Flattens messages for comparison: a card message becomes "preview " plus the card's name, and
  // any other gives its text.
  static Strings Contents(const std::vector<DescriberMessage>& lines) {
    Strings contents;
    for (const auto& line : lines) contents.push_back(line.IsCardMessage() ? "preview " + line.CardData->cardData->CardName : line.Content);
    return contents;
  }
};

TEST_F(CardDescriberTest, NameLineTakesTheColourOfTheRarity) {
  const std::pair<CardType, std::string> rows[] = {
      {CardType::PeaShooter, "<size=130%><color=#BBBBBB>Pea</color></size>"},
      {CardType::Repeater, "<size=130%><color=#00FFff>Repeater</color></size>"},
      {CardType::Sunflower, "<size=130%><rainb>Listening</rainb></size>"},
  };
  for (const auto& [type, expected] : rows) {
    auto lines = Make(type)->describer()->GetDescriberMessage();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].Content, expected);
    EXPECT_EQ(lines[0].alignmentOption, Game::UI::TextAlignmentOptions::Center);
  }
}

TEST_F(CardDescriberTest, SkillsThenTagsThenBuffsWithSubSkillsOnTheTintedBackground) {
  auto card = Make(CardType::Repeater);  // Deal (mergeable), Echo, and it grows on unplantable cells
  card->SkillManager()->AddCardBuff("Power", 2);
  auto lines = card->describer()->GetDescriberMessage();
  // Expected twice: inside Deal's text, where the reference is replaced by the title, and at the
  // head of the line that explains it.
  const std::string inheritTitle = "<size=125%><action>InheritTitle</action></size>";
  EXPECT_EQ(Contents(lines), (Strings{
                                 "<size=130%><color=#00FFff>Repeater</color></size>",
                                 "[Deal]<size=125%><skillName>DealTitle*</skillName></size>\nDeal 3," + inheritTitle,
                                 "[Echo]<size=125%><skillName>EchoTitle</skillName></size>\nSame text",
                                 "[NoLawnPlanting]<size=125%><action>NoLawnPlantingTitle</action></size>\nGrows anywhere",
                                 "[Power]<size=125%><buff>Power</buff></size>\nAttack up",
                                 "[Inherit]" + inheritTitle + "\nMarked skills pass on when merged",
                             }));
  EXPECT_FALSE(lines[1].BackGroundColorStr);
  EXPECT_EQ(lines[5].BackGroundColorStr, std::optional<std::string>("#37495bb7"));
  EXPECT_FLOAT_EQ(lines[5].TextAlpha, 0.7f);
}

TEST_F(CardDescriberTest, ARepeatedLineAndARepeatedCardTypeAreShownOnce) {
  auto card = Make(CardType::Repeater);
  // Once Echo is added again with its flag set, both it and Deal point to Inherit, whose line must
  // still come once.
  card->SkillManager()->RemoveSkill<cardtests::RecordingSkill<6>>();
  card->SkillManager()->AddCardSkill("Echo", true);  // now also points to Inherit
  card->SkillManager()->AddCardSkill("Mentions", false);
  auto lines = card->describer()->GetDescriberMessage();
  auto contents = Contents(lines);
  const std::string pea = "<size=125%><skillName>Pea</skillName></size>";
  // The text names Pea twice and keeps both mentions, while the preview check below expects a
  // single card.
  EXPECT_EQ(std::count(contents.begin(), contents.end(), "[Mentions]<size=125%><skillName>MentionsTitle</skillName></size>\n" + pea + " " + pea), 1);
  EXPECT_EQ(std::count(contents.begin(), contents.end(), "preview Pea"), 1);
  // A search limited to position 0 tests for a prefix, so the mentions of Inherit inside other
  // lines are not counted.
  EXPECT_EQ(std::count_if(contents.begin(), contents.end(), [](const std::string& c) { return c.rfind("[Inherit]", 0) == 0; }), 1);
}

TEST_F(CardDescriberTest, PreviewCardsLeaveNothingBehind) {
  using Used = cardtests::GlobalListenerSkill::Used;
  auto card = Make(CardType::PeaShooter);
  card->SkillManager()->AddCardSkill("SummonListener", false);
  {
    // The messages own the preview cards, so the end of this scope destroys them, and their event
    // listeners have to go with them.
    auto lines = card->describer()->GetDescriberMessage();
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(), [](const DescriberMessage& m) { return m.IsCardMessage(); }));
    Quillmoor::Event::EventMgr::Trigger<Used>();
    EXPECT_EQ(cardtests::GlobalListenerSkill::heard, 1);  // the live preview hears it
  }
  Quillmoor::Event::EventMgr::Trigger<Used>();
  // Still 1: the second trigger found no listener left over from the preview.
  EXPECT_EQ(cardtests::GlobalListenerSkill::heard, 1);
}

TEST_F(CardDescriberTest, FaceTextIsTheUsageLineOfSkillCardsOnly) {
  EXPECT_EQ(Make(CardType::SunSlash)->describer()->GetDescription(), "<color=#FFC83DFF><b>Cut</b></color> for 4");
  // A creature has an empty face text, although its full description has lines.
  EXPECT_EQ(Make(CardType::PeaShooter)->describer()->GetDescription(), "");
  EXPECT_EQ(Make(CardType::Wither)->describer()->GetDescription(), "");  // only its name line
}

TEST_F(CardDescriberTest, SkillInfoTitlesAndPlaceholders) {
  auto power = Game::Cards::ConfigLoader::FindSkillAsset("Power");
  Game::Cards::CardSkillInfo counted(*power, 2);
  // The count is part of the title, and the priority is its negative: 2 gives "Power 2" and -2.
  EXPECT_EQ(counted.GetRichTextName(), "<size=125%><buff>Power 2</buff></size>");
  EXPECT_EQ(counted.Priority(), -2);
  Game::Cards::CardSkillInfo deal(*Game::Cards::ConfigLoader::FindSkillAsset("Deal"));
  EXPECT_EQ(deal.GetSkillName(false), "DealTitle*");
  EXPECT_EQ(deal.GetSkillName(true), deal.GetRichTextName());
  Game::Cards::CardSkillInfo foo(*Game::Cards::ConfigLoader::FindSkillAsset("Foo"));
  // A placeholder without a replacement stays as written, braces included.
  EXPECT_EQ(foo.Description, "Keeps {foo} and 7");
}

TEST_F(CardDescriberTest, SelfAndRingReferencesAreExpandedOnce) {
  // The name is already being expanded when the text refers to it, so the reference stays literal
  // and adds no sub info.
  Game::Cards::CardSkillInfo self(*Game::Cards::ConfigLoader::FindSkillAsset("SelfRef"));
  EXPECT_EQ(self.Description, "Again {SelfRef}");
  EXPECT_TRUE(self.subInfos.empty());

  Game::Cards::CardSkillInfo ring(*Game::Cards::ConfigLoader::FindSkillAsset("RingA"));
  // RingA expands RingB, whose text refers to RingA again. That name is still open, so it stays as
  // "{RingA}" and the recursion ends one level down.
  ASSERT_EQ(ring.subInfos.size(), 1u);
  EXPECT_EQ(ring.Description, "To <size=125%><skillName>RingBTitle</skillName></size>");
  EXPECT_EQ(ring.subInfos[0]->Description, "Back to {RingA}");
  EXPECT_TRUE(ring.subInfos[0]->subInfos.empty());
  // Once the expansion is over the name expands again.
  Game::Cards::CardSkillInfo again(*Game::Cards::ConfigLoader::FindSkillAsset("RingB"));
  EXPECT_EQ(again.subInfos.size(), 1u);
}

}  // namespace
