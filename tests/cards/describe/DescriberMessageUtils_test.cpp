/*
 * Checks how references in braces inside a description become rich text, and how the message lines
 * shown beside it are built from them. Parsing returns the expanded text along with the cards and
 * skills it met; building turns those into one list of the text, skill explanations, card previews
 * and item lines, without repeats. Item references need an IItemQuery service, which one test
 * installs for its own scope. Attribute placeholders and the stripping of tags are tested
 * separately.
 */
#include "cards/describe/DescriberMessageUtils.h"

#include <gtest/gtest.h>

#include <map>

#include "cards/CardRuntimeSupport.h"
#include "cards/CardSkillInfo.h"
#include "cards/IItemQuery.h"
#include "cards/describe/RichTextUtils.h"
#include "framework/Service.h"
#include "items/PassiveItem.h"
#include "support/LogCapture.h"

namespace {

using Game::UI::DescriberMessageUtils;

class DescriberMessageUtilsTest : public cardtests::CardRuntimeTest {};

// One item, "瓶装阳光", known by the name BottledSun only.
class BottledSunItems : public Game::ITEM::IItemQuery {
 public:
  explicit BottledSunItems(ItemPtr item) : item_(std::move(item)) {}
  bool PlayerHasItem(Game::ITEM::ItemType) const override { return false; }
  std::optional<Game::ITEM::ItemType> ParseItemType(const std::string& name) const override {
    if (name == "BottledSun") return Game::ITEM::ItemType::BottledSun;
    return std::nullopt;
  }
  // Returns the one item whatever type is asked for, so a test's result depends on ParseItemType
  // accepting the name.
  ItemPtr GetItemData(Game::ITEM::ItemType) const override { return item_; }
  Game::ITEM::ItemType GetType(const Game::ITEM::PassiveItem& i) const override { return i.type; }
  std::string GetName(const Game::ITEM::PassiveItem&) const override { return "瓶装阳光"; }
  std::string GetRichTextName(const Game::ITEM::PassiveItem&) const override { return "<item>瓶装阳光</item>"; }
  // Holds a reference itself, to show that an item's description is expanded as well.
  std::string GetDescription(const Game::ITEM::PassiveItem&) const override { return "Gives {CardType.PeaShooter}"; }

 private:
  ItemPtr item_;
};

const std::string kPea = "<size=125%><skillName>Pea</skillName></size>";

TEST_F(DescriberMessageUtilsTest, TokensExpandByKindOrStayAsWritten) {
  struct Row {
    std::string input, expected;
    size_t cards, skills;
    std::string warning;
  };
  // The part after the dot ignores case, the prefix does not: {cardtype.PeaShooter} is left alone
  // without a warning. Boss1 is a known type but has no configuration here, hence its different
  // warning. BottledSun stays unparsed because this test installs no item service. A card named
  // twice is reported twice, as repeats are dropped later, when the lines are built. In
  // {a{Inherit}c} the inner pair is the reference and the outer braces stay as text.
  const Row rows[] = {
      {"{CardType.PeaShooter} {CardType.PeaShooter}", kPea + " " + kPea, 2, 0, ""},
      {"{CardType.peashooter}", kPea, 1, 0, ""},
      {"{cardtype.PeaShooter}", "{cardtype.PeaShooter}", 0, 0, ""},
      {"{CardType.NoSuchCard}", "{CardType.NoSuchCard}", 0, 0,
       "[DescriberMessageUtils] Cannot parse card type reference: CardType.NoSuchCard"},
      {"{CardType.Boss1}", "{CardType.Boss1}", 0, 0,
       "[DescriberMessageUtils] Card config not found for reference: CardType.Boss1"},
      {"{ItemType.BottledSun}", "{ItemType.BottledSun}", 0, 0,
       "[DescriberMessageUtils] Cannot parse item type reference: ItemType.BottledSun"},
      {"{Inherit*}", "<size=125%><action>InheritTitle*</action></size>", 0, 1, ""},
      {"{Inherit}", "<size=125%><action>InheritTitle</action></size>", 0, 1, ""},
      {"{} {Unknown} {value}", "{} {Unknown} {value}", 0, 0, ""},
      {"{a{Inherit}c}", "{a<size=125%><action>InheritTitle</action></size>c}", 0, 1, ""},
  };
  for (const auto& row : rows) {
    // A fresh capture for each row, so that one row's warning cannot count for the next.
    testsupport::LogCapture log;
    auto result = DescriberMessageUtils::ParseDescriptionReference(row.input);
    EXPECT_EQ(result.Description, row.expected) << row.input;
    EXPECT_EQ(result.Cards.size(), row.cards) << row.input;
    EXPECT_EQ(result.SkillInfos.size(), row.skills) << row.input;
    if (row.warning.empty()) {
      // An empty warning means that nothing at all may be logged at that level, not that the log
      // goes unchecked.
      EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << row.input;
    } else {
      EXPECT_TRUE(log.Contains(row.warning)) << row.input;
    }
  }
}

TEST_F(DescriberMessageUtilsTest, AttributePlaceholdersCoverChineseWords) {
  Game::Cards::CustomAttribute attributes;
  Game::Cards::CardAttribute damage;
  damage.attributeName = "伤害";
  damage.attributeValue = "5";
  attributes.cardAttributes.push_back(damage);
  // The known name is replaced by its value; the unknown one keeps its braces so that the gap
  // stays visible.
  EXPECT_EQ(Game::Cards::CardSkillInfo::ParseAttribute(attributes, "造成{伤害}点，{缺少}"), "造成5点，{缺少}");
}

TEST_F(DescriberMessageUtilsTest, LinesHaveNoRepeatsAndOnePreviewPerType) {
  std::map<int, std::string> names{{2, "瓶装阳光"}};
  auto item = std::make_shared<Game::ITEM::PassiveItem>();
  item->type = Game::ITEM::ItemType::BottledSun;
  BottledSunItems items(item);
  // Declared after items, so it is destroyed first and the service never points to a dead object.
  Quillmoor::ScopedService<Game::ITEM::IItemQuery> installed(&items);

  auto lines = DescriberMessageUtils::BuildMessagesFromDescription(
      "{Inherit} {Inherit} {CardType.PeaShooter} {ItemType.BottledSun} {ItemType.BottledSun}", "#37495bb7", 0.7f);
  ASSERT_TRUE(lines);
  std::vector<std::string> contents;
  for (const auto& line : *lines) contents.push_back(line.IsCardMessage() ? "preview" : line.Content);
  const std::string title = "<size=125%><action>InheritTitle</action></size>";
  const std::string itemName = "<size=125%><skillName>瓶装阳光</skillName></size>";
  // Five references give four lines: the whole text with every reference expanded, one explanation
  // for the skill named twice, one card preview, and one entry for the item named twice. The text
  // shows the item in the common highlighted form, while its own line uses the name from
  // GetRichTextName.
  EXPECT_EQ(contents, (std::vector<std::string>{
                          title + " " + title + " " + kPea + " " + itemName + " " + itemName,
                          "[Inherit]" + title + "\nMarked skills pass on when merged",
                          "preview",
                          "<item>瓶装阳光</item>\nGives " + kPea,
                      }));
  // The colour passed in goes to the skill explanation but not to the item line.
  EXPECT_EQ((*lines)[1].BackGroundColorStr, std::optional<std::string>("#37495bb7"));
  EXPECT_FALSE((*lines)[3].BackGroundColorStr);
  // An empty description gives no list at all, rather than an empty one.
  EXPECT_FALSE(DescriberMessageUtils::BuildMessagesFromDescription("", "#37495bb7", 0.7f));
}

TEST_F(DescriberMessageUtilsTest, AddWithoutRepeatWithAndWithoutASet) {
  DescriberMessageUtils::MessageList list;
  DescriberMessageUtils::ContentSet seen;
  DescriberMessageUtils::AddWithoutRepeat(list, Game::UI::DescriberMessage("a"), &seen);
  DescriberMessageUtils::AddWithoutRepeat(list, Game::UI::DescriberMessage("a"), &seen);
  DescriberMessageUtils::AddWithoutRepeat(list, Game::UI::DescriberMessage("a"), nullptr);
  // The set stops the second "a". Without a set nothing is compared, so the third is added
  // although the list already holds the same text.
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(DescriberMessageUtils::GetHighlightedCardName(nullptr), "");
}

TEST(RichTextUtils, StripsTagsOnOneLineOnly) {
  // A tag has to close on the line it opens on, so the one broken by a newline stays as text. In
  // the last row \xc3 announces a second byte that never comes; the '<' after it must still open a
  // tag and not be swallowed as part of the character.
  const std::pair<std::string, std::string> rows[] = {
      {"<color=#FF0000>冻结</color>", "冻结"},
      {"a<b\n>c", "a<b\n>c"},
      {"", ""},
      {"<size=125%><skillName>x</skillName></size> y", "x y"},
      // Bytes that are not UTF-8 stay, and the tags around them still go.
      {"\xff<b>x\xc3</b>\xe5\x86", "\xffx\xc3\xe5\x86"},
  };
  for (const auto& [input, expected] : rows) EXPECT_EQ(Game::UI::RichTextUtils::StripRichText(input), expected) << input;
}

}  // namespace
