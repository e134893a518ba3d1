/*
 * Checks attribute lists, which keep their values as text and convert them to the type asked for
 * at each read. The tests cover numbers, enumerations, unsupported types, repeated names and
 * references to loaded assets. A failed conversion gives a default value and a log message
 * carrying assetPath, so most tests check the value and the log together.
 */
#include "cards/CustomAttribute.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "CardsTestSupport.h"
#include "cards/CardRarity.h"
#include "support/LogCapture.h"

namespace test_flags {
// Powers of two, so that combined marks stay distinct: Red with Green is 1 + 4 = 5.
enum class Marks : int { None = 0, Red = 1, Blue = 2, Green = 4 };
}
// ParseEnum finds names through this specialisation, so it must stand before the first use with
// Marks. The closing true marks the enumeration as flags, which permits lists such as "Red,
// Green".
template <>
struct Quillmoor::EnumNames<test_flags::Marks> {
  static const EnumNameTable<test_flags::Marks>& Table() {
    static const EnumNameTable<test_flags::Marks> table(
        {{test_flags::Marks::None, "None"},
         {test_flags::Marks::Red, "Red"},
         {test_flags::Marks::Blue, "Blue"},
         {test_flags::Marks::Green, "Green"}},
        true);
    return table;
  }
};

namespace {

using Game::Cards::CardAttribute;
using Game::Cards::CardRarity;
using Game::Cards::CustomAttribute;

// Keeps the given order and permits repeated names, which the test on duplicates relies on.
CustomAttribute List(std::initializer_list<std::pair<const char*, const char*>> values) {
  CustomAttribute list;
  list.assetPath = "SkillConfig/Test";
  for (auto [name, value] : values) {
    CardAttribute attribute;
    attribute.attributeName = name;
    attribute.attributeValue = value;
    list.cardAttributes.push_back(attribute);
  }
  return list;
}

// Blanks around a number and a leading plus are accepted. A fraction, an inner blank, empty text
// or a number too large for int yields 0 and a message.
TEST(CustomAttribute, NumbersParseAsTheCodeAsks) {
  struct IntRow { const char* text; int value; bool ok; };
  for (IntRow row : {IntRow{" 12 ", 12, true}, IntRow{"-3", -3, true}, IntRow{"+4", 4, true}, IntRow{"1.5", 0, false},
                     IntRow{"99999999999", 0, false}, IntRow{"", 0, false}, IntRow{"1 000", 0, false}}) {
    testsupport::LogCapture log;
    auto list = List({{"value", row.text}});
    EXPECT_EQ(list.GetAttributeValue<int>("value"), row.value) << row.text;
    // Compares two truth values, so it also fails when a valid number logs something.
    EXPECT_EQ(log.Contains("[CardAttribute] SkillConfig/Test: attribute \"value\""), !row.ok) << row.text;
  }
  struct FloatRow { const char* text; float value; bool ok; };
  // A comma is refused both as decimal mark and as thousands separator, and so is the text nan,
  // although common parsers accept it.
  for (FloatRow row : {FloatRow{"0.5", 0.5f, true}, FloatRow{" -2.25 ", -2.25f, true}, FloatRow{"1e2", 100.0f, true},
                       FloatRow{"1,5", 0.0f, false}, FloatRow{"1,000.5", 0.0f, false}, FloatRow{"nan", 0.0f, false}}) {
    testsupport::LogCapture log;
    auto list = List({{"value", row.text}});
    EXPECT_FLOAT_EQ(list.GetAttributeValue<float>("value"), row.value) << row.text;
    EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, !row.ok) << row.text;
  }
}

// Swaps the roles of point and comma. The locale built with it takes ownership, so the new below
// needs no delete.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(CustomAttribute, DecimalMarkIgnoresTheMachineLocale) {
  // A machine whose locale writes one half as "0,5": the C++ locale always, the C
  // locale where one is installed.
  const std::locale cppBefore = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // Copied into a string because a later setlocale call may overwrite the text behind the returned
  // pointer.
  const std::string cBefore = std::setlocale(LC_ALL, nullptr);
  // If this locale is not installed the call returns null and changes nothing, so only the C++
  // locale is then under test.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  auto list = List({{"value", "0.5"}, {"big", "1.000"}});
  const float read = list.GetAttributeValue<float>("value");
  const float big = list.GetAttributeValue<float>("big");
  const std::string written = CustomAttribute::ToAttributeText(0.25f);
  // The results are taken first and checked after both locales are restored, so the checks
  // themselves run under the usual settings.
  std::setlocale(LC_ALL, cBefore.c_str());
  std::locale::global(cppBefore);
  EXPECT_FLOAT_EQ(read, 0.5f);
  // Reading with the swapped marks would take the point as a separator and give 1000.
  EXPECT_FLOAT_EQ(big, 1.0f);
  EXPECT_EQ(written, "0.25");
}

// Names must match in case, numbers stand for their value, and a list of flags is combined: "Red,
// Green" gives 5. The wrongly spelled "rare" falls back to Normal with a message.
TEST(CustomAttribute, EnumerationsByNameNumberAndFlags) {
  auto list = List({{"rarity", "Rare"}, {"number", "2"}, {"wrong", "rare"}, {"marks", "Red, Green"}});
  EXPECT_EQ(list.GetAttributeValue<CardRarity>("rarity"), CardRarity::Rare);
  EXPECT_EQ(list.GetAttributeValue<CardRarity>("number"), CardRarity::Epic);
  testsupport::LogCapture log;
  EXPECT_EQ(list.GetAttributeValue<CardRarity>("wrong"), CardRarity::Normal);
  EXPECT_TRUE(log.Contains("attribute \"wrong\": \"rare\" is not a value of Game::Cards::CardRarity"));
  EXPECT_EQ(static_cast<int>(list.GetAttributeValue<test_flags::Marks>("marks")), 5);
}

// A bool is not converted at all: even the text "true" reads as false, with a message.
TEST(CustomAttribute, UnsupportedTypeAndMissingNames) {
  auto list = List({{"flag", "true"}});
  testsupport::LogCapture log;
  EXPECT_FALSE(list.GetAttributeValue<bool>("flag"));
  EXPECT_TRUE(log.Contains("Unsupported type: bool"));
  log.Clear();
  EXPECT_EQ(list.GetAttributeValue<int>("value"), 0);
  EXPECT_TRUE(log.Contains("Attribute value not found"));
  log.Clear();
  // Preset to 9 to show that a failed TryGetAttributeValue overwrites its output with 0. Unlike
  // GetAttributeValue it logs nothing.
  int value = 9;
  EXPECT_FALSE(list.TryGetAttributeValue("value", value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(log.Lines().empty());
}

// Only the first entry of a name is read or changed; the second keeps "2".
TEST(CustomAttribute, ReadsAndWritesTouchTheFirstOfAName) {
  auto list = List({{"value", "1"}, {"value", "2"}});
  EXPECT_EQ(list.GetAttributeValue<int>("value"), 1);
  list.ModifyAttribute("value", CustomAttribute::ToAttributeText(7));
  EXPECT_EQ(list.GetAttributeValue<int>("value"), 7);
  EXPECT_EQ(list.cardAttributes[1].attributeValue, "2");

  // Given a name and a text, ModifyAttribute ignores an unknown name instead of adding it.
  list.ModifyAttribute("absent", "3");
  EXPECT_EQ(list.cardAttributes.size(), 2u);

  // Given a whole attribute, it changes only the text of an existing entry, so IsObject stays
  // false there. An unknown name is appended with all its fields.
  CardAttribute replacement;
  replacement.IsObject = true;
  replacement.attributeName = "value";
  replacement.attributeValue = "8";
  list.ModifyAttribute(replacement);
  EXPECT_EQ(list.cardAttributes[0].attributeValue, "8");
  EXPECT_FALSE(list.cardAttributes[0].IsObject);
  replacement.attributeName = "extra";
  list.ModifyAttribute(replacement);
  ASSERT_EQ(list.cardAttributes.size(), 3u);
  EXPECT_TRUE(list.cardAttributes[2].IsObject);
}

class AttributeAssets : public cardtests::RegistryTest {};

TEST_F(AttributeAssets, ReferencesResolveToLoadedAssetsAndDanglingOnesAreReported) {
  // References are looked up among loaded assets, so the registry has to be filled first.
  Game::Cards::ConfigLoader::LoadResources();
  CustomAttribute list;
  list.assetPath = "SkillConfig/Test";
  CardAttribute card;
  card.attributeName = "card";
  card.IsObject = true;
  card.objectAttributeValue = "CardConfig/PeaShooter";
  list.cardAttributes.push_back(card);
  auto config = list.GetAttributeValue<std::shared_ptr<const Game::Cards::CardConfig>>("card");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->CardType, Game::Cards::CardType::PeaShooter);

  testsupport::LogCapture log;
  // The first entry points to an asset that does not exist, the second repeats its name. Both are
  // reported by index and both are kept, hence the size of 2.
  nlohmann::ordered_json json = {
      {"cardAttributes", {{{"attributeName", "card"}, {"objectAttributeValue", "CardConfig/Nothing"}},
                          {{"attributeName", "card"}, {"attributeValue", "1"}}}}};
  Quillmoor::AssetReader reader("CardSkillSO", "SkillConfig/Test", json);
  CustomAttribute read = CustomAttribute::Read(reader);
  EXPECT_EQ(read.cardAttributes.size(), 2u);
  EXPECT_TRUE(log.Contains("SkillConfig/Test: key \"cardAttributes[0].objectAttributeValue\": no asset \"CardConfig/Nothing\""));
  EXPECT_TRUE(log.Contains("key \"cardAttributes[1]\": repeats the attribute name \"card\""));
}

}  // namespace
