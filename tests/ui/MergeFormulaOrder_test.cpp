// The order of the merge formula browser's rows: formulas the deck can make now
// first (two cards of one type needing two such cards), then by the output's
// type, equal keys in the registry's order.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "cards/MergeSO.h"
#include "ui/merge/MergeFormulaPanel.h"

namespace {

using Game::Cards::CardType;
using Game::UI::MergeFormulaPanel;

// Lets the cases below use bare numbers, so the expected order by output can be read straight from
// the table.
CardType T(int value) { return static_cast<CardType>(value); }

// The two inputs may be the same type, which means the formula needs two such cards.
std::shared_ptr<Game::Cards::MergeSO> Formula(const char* name, int a, int b, int output) {
  auto formula = std::make_shared<Game::Cards::MergeSO>();
  formula->name = name;
  formula->cardA = T(a);
  formula->cardB = T(b);
  formula->cardOutput = T(output);
  return formula;
}

TEST(MergeFormulaOrder, MakeableFormulasComeFirstThenByOutputInRegistryOrderOtherwise) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<Game::Cards::MergeSO>> formulas;
    // Cards held per type; a type that is absent counts as none.
    std::map<CardType, int> deck;
    std::vector<const char*> expected;
  };
  // In the first case "none" has the lowest output, 1, yet comes last because types 7 and 8 are
  // not held; the other two follow their outputs, 5 before 12. In the second, "double" has output
  // 2 but needs two cards of type 3 and the deck has one, so "pair" leads. With an empty deck
  // outputs 2, 9, 9 give a, b, c, the tie keeping b ahead of c.
  const Case cases[] = {
      {"two makeable outputs 12 and 5 ahead of one that cannot be made",
       {Formula("none", 7, 8, 1), Formula("twelve", 3, 4, 12), Formula("five", 3, 4, 5)},
       {{T(3), 1}, {T(4), 1}},
       {"five", "twelve", "none"}},
      {"one card of a type does not make a formula of two of that type",
       {Formula("double", 3, 3, 2), Formula("pair", 3, 4, 9)},
       {{T(3), 1}, {T(4), 1}},
       {"pair", "double"}},
      {"two cards of the type make it",
       {Formula("pair", 3, 4, 9), Formula("double", 3, 3, 2)},
       {{T(3), 2}},
       {"double", "pair"}},
      {"an empty deck makes nothing: by output only",
       {Formula("b", 3, 4, 9), Formula("a", 5, 6, 2), Formula("c", 7, 8, 9)},
       {},
       {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto ordered = MergeFormulaPanel::OrderFormulas(c.formulas, c.deck);
    // Stops the test on a size mismatch, since the loop indexes the expected names by the result's
    // length.
    ASSERT_EQ(ordered.size(), c.expected.size());
    for (size_t i = 0; i < ordered.size(); ++i) EXPECT_EQ(ordered[i]->name, c.expected[i]) << "row " << i;
  }
}

}  // namespace
