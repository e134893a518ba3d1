/*
 * Checks the enumeration table of CardType in two ways: the whole table by counts and round trips,
 * then single names and numbers that must keep their spelling and value.
 */
#include "cards/CardType.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Game::Cards::CardType;
using Quillmoor::EnumNames;
using Quillmoor::EnumToString;
using Quillmoor::ParseEnum;

TEST(CardType, TableHoldsEveryIdentityOnceByGroup) {
  const auto& entries = EnumNames<CardType>::Table().Entries();
  EXPECT_EQ(entries.size(), 174u);
  int friendly = 0, enemy = 0, skill = 0;
  // Sets drop repeats, so sizes equal to the table's 174 show that no number and no name occurs
  // twice.
  std::set<int> values;
  std::set<std::string> names;
  for (auto& [value, name] : entries) {
    const int v = static_cast<int>(value);
    values.insert(v);
    names.insert(name);
    // Each comparison adds 0 or 1. The groups give 72 + 27 + 70 = 169, so five entries lie outside
    // 0 to 2999, Boss1 with 5000 among them.
    friendly += v >= 0 && v < 1000;
    enemy += v >= 1000 && v < 2000;
    skill += v >= 2000 && v < 3000;
    EXPECT_EQ(ParseEnum<CardType>(name), value) << name;
  }
  EXPECT_EQ(values.size(), 174u);
  EXPECT_EQ(names.size(), 174u);
  EXPECT_EQ(friendly, 72);
  EXPECT_EQ(enemy, 27);
  EXPECT_EQ(skill, 70);
}

TEST(CardType, NamesAsSpelledAndUnnamedValues) {
  EXPECT_EQ(EnumToString(CardType::NULL_), "NULL");
  EXPECT_EQ(EnumToString(CardType::legacyShroom), "legacyShroom");
  EXPECT_EQ(static_cast<int>(CardType::legacyShroom), 44);
  EXPECT_EQ(static_cast<int>(CardType::LengendGlove), 2022);
  EXPECT_EQ(static_cast<int>(CardType::RedWarmShroom), 900);
  EXPECT_EQ(static_cast<int>(CardType::Boss1), 5000);
  EXPECT_FALSE(EnumNames<CardType>::Table().IsDefined(static_cast<CardType>(2031)));
  // A value without a name is written as its number.
  EXPECT_EQ(EnumToString(static_cast<CardType>(2031)), "2031");
  EXPECT_EQ(ParseEnum<CardType>("legacyshroom"), std::nullopt);  // names are case-sensitive
  // Text holding a number is accepted too, with the blanks around it ignored.
  EXPECT_EQ(ParseEnum<CardType>(" 6 "), CardType::PeaShooter);
  EXPECT_EQ(ParseEnum<CardType>("PeaShooter,Sunflower"), std::nullopt);  // not a flags enumeration
}

}  // namespace
