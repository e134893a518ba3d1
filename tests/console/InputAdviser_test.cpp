// Proposals and Tab completion over a small command set named like the game's:
// the Jaro-Winkler values behind the ranking, ties in text order, parameter
// values from their types and from hint providers, and lines with nothing to
// propose.
#include <gtest/gtest.h>

#include <stdexcept>

#include "console/CommandMachine.h"
#include "console/CommandParameterHintRegistry.h"
#include "console/ConsoleTestCommands.h"
#include "console/InputAdviser.h"
#include "console/UTILS.h"

namespace {

using namespace Quillmoor::SimpleConsole;
using Strings = std::vector<std::string>;

// Expected values are rounded to four decimals, which is why the comparison allows 5e-5.
struct Similarity {
  const char* a;
  const char* b;
  double jaroWinkler;
};

// For "deck" and "d" one letter matches, so Jaro is (1/4 + 1 + 1) / 3 = 0.75; the shared first
// letter adds 0.1 of the remaining 0.25, giving 0.775. In "clear" the a lies outside the match
// window, so the result is 0. The Chinese pair gives 0.8667 only if characters are counted: two of
// four match, 0.8333, plus 0.2 of the rest. Counting UTF-8 bytes would lengthen the common prefix
// and raise the value.
TEST(UTILS, JaroWinklerMatchesKnownValues) {
  const Similarity cases[] = {
      {"martha", "marhta", 0.9611}, {"dwayne", "duane", 0.84},  {"dixon", "dicksonx", 0.8133},
      {"abc", "xyz", 0.0},          {"deck", "d", 0.775},       {"draw", "d", 0.775},
      {"loadnewmap", "d", 0.7},     {"add", "a", 0.8},          {"addall", "a", 0.75},
      {"add", "ad", 0.9111},        {"addall", "ad", 0.8222},   {"clear", "a", 0.0},
      {"same", "same", 1.0},        {"", "x", 0.0},             {"x", "", 0.0},
      {"阳光增加", "阳光", 0.8667},  {"0", "", 0.0},
  };
  for (const Similarity& c : cases)
    EXPECT_NEAR(UTILS::JaroWinklerSimilarity(c.a, c.b), c.jaroWinkler, 5e-5) << c.a << " / " << c.b;
  // Six letters match and one pair is swapped: (1 + 1 + 5/6) / 3 = 0.9444. The three shared
  // leading letters lift this to the 0.9611 in the table.
  EXPECT_NEAR(UTILS::JaroSimilarity("martha", "marhta"), 0.9444, 5e-5);
}

TEST(UTILS, BuildsAColouredLineWithTheTimeOfDay) {
  EXPECT_EQ(UTILS::BuildMessage({"hello", "#FFFFFF", false}), "<color=#FFFFFF>hello</color>");
  const std::string stamped = UTILS::BuildMessage({"hello", "#FF0000", true});
  // The time itself varies, so the length is compared with a sample stamp and then the fixed
  // characters by position. The colour tag takes 15 characters, the bracket is at 15, the colons
  // at 18 and 21, and the closing bracket at 24.
  ASSERT_EQ(stamped.size(), std::string("<color=#FF0000>[00:00:00]hello</color>").size()) << stamped;
  EXPECT_EQ(stamped.substr(0, 16), "<color=#FF0000>[");
  EXPECT_EQ(stamped[18], ':');
  EXPECT_EQ(stamped[21], ':');
  EXPECT_EQ(stamped.substr(24), "]hello</color>");
}

class InputAdviserTest : public ::testing::Test {
 protected:
  // The registry is static, and a provider may hold references to a test's local variables, so
  // providers must not outlive the test that registered them.
  void TearDown() override { CommandParameterHintRegistry::Providers().clear(); }
  // Walks the word tree to the node that carries the method; at() throws if a word is missing. The
  // pointer is borrowed from the machine's tree and must not be used after the fixture is gone.
  const MethodInfo* EventCommand() const {
    return machine.commandAdviseTree.children.at("events")->children.at("open")->Method.get();
  }
  // Declared before the adviser, which is constructed from it and ranks with the similarity
  // function passed beside it.
  CommandMachine machine{consoletests::TestCollection().Commands()};
  InputAdviser adviser{machine, &UTILS::JaroWinklerSimilarity};
};

TEST_F(InputAdviserTest, RanksTheWordsThatMayComeNext) {
  struct Case {
    const char* input;
    Strings first;  // the leading proposals
  };
  // Poor matches sink to the end but stay in the list: "clear" scores 0 against "a" and still
  // comes third. After a trailing blank the word being typed is empty, so the words tie and fall
  // back to text order. A string or float parameter has no values to list and gets a placeholder
  // instead.
  const Case cases[] = {
      // 0.775 each, in text order, then LoadNewMap whose d lies in the match window.
      {"d", {"deck", "draw", "LoadNewMap"}},
      {"deck a", {"add", "addall", "clear"}},
      {"deck ", {"add", "addall", "clear"}},
      {"money add ", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"camera fixed ", {"false", "true"}},
      {"camera fixed t", {"true", "false"}},
      {"hand peas", {"PeaShooter"}},
      {"events open ", {"Input string"}},
      {"scale set ", {"Input float"}},
  };
  for (const Case& c : cases) {
    Suggestions s = adviser.GetSuggestions(c.input, 20);
    EXPECT_TRUE(s.valid) << c.input;
    // Must hold before the next line, which builds a range of that length from the list's
    // beginning.
    ASSERT_GE(s.list.size(), c.first.size()) << c.input;
    EXPECT_EQ(Strings(s.list.begin(), s.list.begin() + static_cast<long>(c.first.size())), c.first) << c.input;
  }
  EXPECT_EQ(adviser.GetSuggestions("hand ", 20).list.size(), 20u) << "at most the count asked for";
  EXPECT_EQ(adviser.GetSuggestions("deck a", 1).list, Strings{"add"});
}

TEST_F(InputAdviserTest, ProposesNothingOffTheTreeOrPastTheLastParameter) {
  // "win" takes no parameter, and the blank after "money add 5" starts a second one that does not
  // exist. "jump" and "deck x" leave the word tree, and so does "Save current", since a finished
  // word must match in case.
  for (const char* input : {"win x", "money add 5 ", "jump ", "deck x ", "Save current "}) {
    Suggestions s = adviser.GetSuggestions(input, 20);
    EXPECT_FALSE(s.valid) << input;
    EXPECT_TRUE(s.list.empty()) << input;
    EXPECT_EQ(adviser.GetBestComplement(input), input) << "Tab leaves it as it is";
  }
}

TEST_F(InputAdviserTest, TabPutsTheBestProposalInPlaceOfTheWordBeingTyped) {
  // Just the last word is replaced. "Save C" gives Clear because the shorter word scores higher,
  // 0.76 against 0.743 for Current; one more letter, "Save Cu", turns the order round. An empty
  // word takes the first proposal, hence "money add 0".
  const std::pair<const char*, const char*> cases[] = {
      {"deck ad", "deck add"},      {"deck addal", "deck addall"}, {"money add ", "money add 0"},
      {"camera fixed tr", "camera fixed true"}, {"dr", "draw"},     {"hand sunf", "hand Sunflower"},
      {"Save Cu", "Save Current"}, {"Save C", "Save Clear"},
  };
  for (const auto& [input, completed] : cases) EXPECT_EQ(adviser.GetBestComplement(input), completed) << input;
}

TEST_F(InputAdviserTest, AHintProviderIsAskedAnewAndAFailingOneCountsAsAbsent) {
  Strings ids = {"graffiti_commission", "lost_wallet"};
  int asked = 0;
  // Captures by reference, so the id pushed into the list later is seen and every request is
  // counted.
  CommandParameterHintRegistry::Register(EventCommand(), 0, [&] {
    ++asked;
    return ids;
  });
  EXPECT_EQ(adviser.GetSuggestions("events open ", 20).list, (Strings{"graffiti_commission", "lost_wallet"}));
  ids.push_back("a_new_one");
  EXPECT_EQ(adviser.GetSuggestions("events open lost", 20).list.front(), "lost_wallet");
  EXPECT_EQ(adviser.GetBestComplement("events open a_n"), "events open a_new_one");
  // Two calls of GetSuggestions and one of GetBestComplement, each asking the provider once; a
  // cached list would leave the count lower.
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(CommandParameterHintRegistry::BuildKey(*EventCommand(), 0), "BattleCmds.OpenEventById:0");

  // Registering for the same command and index replaces the earlier provider. The exception must
  // not reach the caller: the proposals fall back to the placeholder for a string.
  CommandParameterHintRegistry::Register(EventCommand(), 0, []() -> Strings { throw std::runtime_error("no events"); });
  EXPECT_EQ(adviser.GetSuggestions("events open ", 20).list, Strings{"Input string"});
  CommandParameterHintRegistry::Register(EventCommand(), 0, [] { return Strings{}; });
  EXPECT_EQ(adviser.GetSuggestions("events open ", 20).list, Strings{"Input string"}) << "an empty list counts as none";
  // Neither registration may add an entry, so the count stays at 1, the one key that the
  // registrations above shared.
  CommandParameterHintRegistry::Register(nullptr, 0, [] { return Strings{"x"}; });
  CommandParameterHintRegistry::Register(EventCommand(), -1, [] { return Strings{"x"}; });
  EXPECT_EQ(CommandParameterHintRegistry::Providers().size(), 1u) << "no operation or a negative index is ignored";
}

}  // namespace
