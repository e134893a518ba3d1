// The dialogue line language: what each small script parses to, which lines it
// warns about (by line number), and that hand-broken scripts never stop a parse.
#include "events/dialogue/DialogDSLParser.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Game::Dialog::DialogDSLParser;
using Game::Dialog::DialogMap;
using Game::Dialog::DialogScript;
using Game::Dialog::EmotionType;

// One line per key: "Key: (F) text/emotion/sound/m; text | ( ) ..." where F
// marks a focused variant, m a muted sentence.
std::string Render(const DialogMap& map) {
  std::ostringstream out;
  for (const auto& [key, variants] : map) {
    out << key << ":";
    for (const auto& variant : variants) {
      out << " (" << (variant.ShouldFocusCamera ? "F" : " ") << ")";
      for (const auto& s : variant.sequenceList) {
        out << " " << s.content;
        if (s.emotion != EmotionType::normal)
          out << "/" << Quillmoor::EnumNames<EmotionType>::Table().NameOf(s.emotion);
        if (!s.specialAudioIndex.empty()) out << "/sound=" << s.specialAudioIndex;
        if (s.mute) out << "/m";
        out << ";";
      }
    }
    out << "\n";
  }
  return out.str();
}

// Keeps the order in which the warnings were raised, so the cases check that order too.
std::vector<int> WarningLines(const DialogScript& script) {
  std::vector<int> lines;
  for (const auto& warning : script.warnings) lines.push_back(warning.line);
  return lines;
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct ScriptCase {
  const char* name;
  const char* script;
  const char* parsed;
  std::vector<int> warningLines;
};

const ScriptCase kCases[] = {
    {"TwoVariantsWithFocusTagsAndMute",
     "@OnAppear focusCamera=true\n{\n{\n[laugh] \"Ha\"\n[SpecialAudio(boom)][Mute] \"Quiet\"\n}\n{\n\"Two\"\n}\n}\n",
     "OnAppear: (F) Ha/laugh; Quiet/sound=boom/m; (F) Two;\n", {}},
    {"TextAtKeyDepthAddsNothing", "@K\n{\n\"stray\"\n{\n\"in\"\n}\n}\n", "K: ( ) in;\n", {3}},
    {"BracesOnOneLineAtDepthZeroOpenNothing", "@K\n{}\n\"out\"\n", "K:\n", {3, 1}},
    {"BraceLineWithTextAddsNoSentence", "@K\n{\n{ \"Hi\"\n}\n}\n", "K: ( )\n", {3, 3}},
    {"TagsTextAndCommentOnOneLine", "@K\n{\n{\n[laugh][Mute] \"Hi\" // said softly\n}\n}\n", "K: ( ) Hi/laugh/m;\n", {}},
    {"SpecialAudioWithAndWithoutQuotes",
     "@K\n{\n{\n[SpecialAudio(\"boom\")] \"a\"\n[specialaudio( boom )] \"b\"\n[SpecialAudio] \"c\"\n}\n}\n",
     "K: ( ) a/sound=boom; b/sound=boom; c;\n", {6}},
    {"UnknownTagAfterLaughIsNormal", "@K\n{\n{\n[laugh][grin] \"a\"\n[Laugh] \"b\"\n}\n}\n", "K: ( ) a; b;\n", {4, 5}},
    {"SingleQuoteBeforeTheText", "@K\n{\n{\n\"Hello\n}\n}\n", "K: ( ) Hello;\n", {4}},
    {"TextWithoutQuotesIsTrimmed", "@K\n{\n{\n   plain words   \n}\n}\n", "K: ( ) plain words;\n", {}},
    {"QuotedTextKeepsItsSpaces", "@K\n{\n{\n\"  spaced  \"\n}\n}\n", "K: ( )   spaced  ;\n", {}},
    {"CommentInsideQuotesCutsTheText", "@K\n{\n{\n\"see http://x\"\n}\n}\n", "K: ( ) see http:;\n", {4}},
    {"SameKeyTwiceAddsToOneListEachWithItsFocus",
     "@K focusCamera=true\n{\n{\n\"a\"\n}\n}\n@K\n{\n{\n\"b\"\n}\n}\n", "K: (F) a; ( ) b;\n", {}},
    {"FocusNeedsABoolean", "@K focusCamera=yes\n{\n{\n\"a\"\n}\n}\n", "K: ( ) a;\n", {1}},
    {"FocusOptionCaseCommasAndSpaces", "@K    FOCUSCAMERA=False, focusCamera=TRUE,\n{\n{\n\"a\"\n}\n}\n",
     "K: ( ) a;\n", {1}},
    {"LinesBeforeTheFirstHeaderAndAfterABareAtAreIgnored",
     "\"early\"\n{\n@\n{\n{\n\"lost\"\n}\n}\n@K\n{\n{\n\"kept\"\n}\n}\n", "K: ( ) kept;\n", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"HashLinesAndCommentsAreSkipped", "# notes\n// more\n@K // key\n{\n{\n# not said\n\"said\"\n}\n}\n",
     "K: ( ) said;\n", {}},
    {"TagWithoutClosingBracketIsText", "@K\n{\n{\n[laugh Hi\n}\n}\n", "K: ( ) [laugh Hi;\n", {4}},
    {"DeeperBracesOpenNothing", "@K\n{\n{\n{\n\"deep\"\n}\n\"back\"\n}\n}\n", "K: ( ) back;\n", {4, 5}},
    {"WindowsLineEndsAndBom", "\xEF\xBB\xBF@K\r\n{\r\n{\r\n\"a\"\r\n}\r\n}\r\n", "K: ( ) a;\n", {}},
    {"EmptyKeyBlockIsAnEmptyList", "@A\n{\n}\n@B\n{\n{\n\"b\"\n}\n}\n", "A:\nB: ( ) b;\n", {1}},
    {"UnclosedBlockIsReportedAtTheNextHeader", "@A\n{\n{\n\"a\"\n@B\n{\n{\n\"b\"\n}\n}\n", "A: ( ) a;\nB: ( ) b;\n",
     {5}},
    {"ExtraClosingBraceNeverGoesBelowZero", "@K\n}\n{\n{\n\"a\"\n}\n}\n", "K: ( ) a;\n", {2}},
};

// GoogleTest finds this by its parameter type, so it must stay in the namespace of ScriptCase.
// Failure messages then show the case's name.
void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

class ParsesScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ParsesScript, GivesTheKeysAndWarnsOnTheLinesThatFitNoRule) {
  const ScriptCase& c = GetParam();
  const DialogScript script = DialogDSLParser::Read(c.script);
  // The map and the warnings are checked separately, since a line may be reported and still yield
  // a sentence, as with the missing closing quote.
  EXPECT_EQ(Render(script.map), c.parsed);
  EXPECT_EQ(WarningLines(script), c.warningLines);
}

INSTANTIATE_TEST_SUITE_P(Dialogue, ParsesScript, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DialogDSLParser, FocusOptionReadsTheFirstValidOneAfterTheKey) {
  EXPECT_FALSE(DialogDSLParser::ParseFocusCameraOption({"focusCamera=true"})) << "the key is skipped";
  // An unknown option and a value that is no boolean are passed over. Commas around the option and
  // the case of the value do not matter.
  EXPECT_TRUE(DialogDSLParser::ParseFocusCameraOption({"K", "other=1", "focusCamera=maybe", ",focusCamera=True,"}));
  // The first valid option decides, even when it says false.
  EXPECT_FALSE(DialogDSLParser::ParseFocusCameraOption({"K", "focusCamera=false", "focusCamera=true"}));
  EXPECT_FALSE(DialogDSLParser::ParseFocusCameraOption({"K", "focusCamera"}));
}

// Parse writes its warnings to the engine's log, so this test uses the engine fixture. Read hands
// them back in the result.
class DialogParserLog : public testsupport::EngineTest {};

TEST_F(DialogParserLog, WarningsNameTheScriptAndTheLine) {
  testsupport::LogCapture log;
  const DialogMap map = DialogDSLParser::Parse("@K\n{\n\"stray\"\n}\n", "NPCDefine/Dialog/Bad");
  EXPECT_EQ(map.count("K"), 1u);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines()[0].first, engine::LogLevel::Warning);
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the wording after it free.
  EXPECT_EQ(log.Lines()[0].second.rfind("[DialogDSLParser] NPCDefine/Dialog/Bad:3: ", 0), 0u) << log.Lines()[0].second;
}

TEST(DialogDSLParser, BoundsLinesScriptsAndWarnings) {
  // The two quotes push the line over MaxLineBytes. It is dropped whole with a warning, and the
  // sentence after it is still read.
  const std::string longLine = "@K\n{\n{\n\"" + std::string(DialogDSLParser::MaxLineBytes, 'x') + "\"\n\"ok\"\n}\n}\n";
  DialogScript script = DialogDSLParser::Read(longLine);
  EXPECT_EQ(Render(script.map), "K: ( ) ok;\n");
  EXPECT_EQ(WarningLines(script), std::vector<int>{4});

  std::string huge = "@K\n{\n{\n";
  while (huge.size() <= DialogDSLParser::MaxScriptBytes) huge += "\"line\"\n";
  script = DialogDSLParser::Read(huge);
  ASSERT_FALSE(script.warnings.empty());
  EXPECT_EQ(script.warnings[0].line, 0);

  std::string noisy = "@K\n";
  for (int i = 0; i < 500; ++i) noisy += "\"stray\"\n";
  script = DialogDSLParser::Read(noisy);
  // The extra entry is a summary of what was left out. The 500 stray lines and the one warning for
  // the empty key make 501, so 451 left out means 50 kept; a different MaxWarnings would need a
  // different number in the text below.
  ASSERT_EQ(script.warnings.size(), DialogDSLParser::MaxWarnings + 1);
  EXPECT_NE(script.warnings.back().message.find("451 more"), std::string::npos);
}

TEST(DialogDSLParser, InvalidUtf8IsRepairedAndReported) {
  const DialogScript script = DialogDSLParser::Read("@K\n{\n{\n\"a\xFF\xE4\xBD\"\n\"\xE4\xBD\xA0\"\n}\n}\n");
  // The bad bytes are replaced one by one, so FF and the two bytes of the cut character give three
  // replacement marks. The closing quote after them is still recognised, and the line gets one
  // warning for all three.
  EXPECT_EQ(Render(script.map), "K: ( ) a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD; \xE4\xBD\xA0;\n");
  EXPECT_EQ(WarningLines(script), std::vector<int>{4});
}

// A clean script of the shape the authored ones have: every sentence ends with
// its closing quote, every brace stands on its own line.
const char* const kCleanScript =
    "// a clean script\n"
    "@OnAppear focusCamera=true\n"
    "{\n"
    "    {\n"
    "        [smile] \"你好，园丁。\"\n"
    "        [laugh][Mute] \"哈哈\"\n"
    "    }\n"
    "    {\n"
    "        [SpecialAudio(\"boom\")] \"轰！\"\n"
    "    }\n"
    "}\n"
    "\n"
    "@SceneBattle_OnPlayerHurt\n"
    "{\n"
    "    {\n"
    "        \"疼吗？\"\n"
    "        [normal2] \"再来。\"\n"
    "    }\n"
    "}\n";

// getline does not report an extra empty line after the final line end, so Join(Lines(text)) gives
// back a text that ends in a newline.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// One mutation that always breaks the script: a brace dropped or doubled, a
// sentence cut short, a quote or a tag's "]" dropped, or bytes that are no UTF-8.
std::string Break(const std::vector<std::string>& clean, std::mt19937& random) {
  std::vector<std::string> lines = clean;
  // Chooses evenly among the lines that fit the predicate. At least one must fit, or size() - 1
  // wraps round; the clean script has lines for all three predicates below.
  auto pick = [&](auto predicate) {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (predicate(lines[i])) candidates.push_back(i);
    return candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
  };
  auto isBrace = [](const std::string& l) { return l.find_first_of("{}") != std::string::npos; };
  auto isSentence = [](const std::string& l) { return !l.empty() && l.back() == '"'; };
  auto hasTag = [](const std::string& l) { return l.find("] ") != std::string::npos && l.back() == '"'; };
  switch (std::uniform_int_distribution<int>(0, 5)(random)) {
    case 0:
      lines.erase(lines.begin() + static_cast<long>(pick(isBrace)));
      break;
    case 1: {
      const std::size_t i = pick(isBrace);
      lines.insert(lines.begin() + static_cast<long>(i), lines[i]);
      break;
    }
    case 2: {
      std::string& line = lines[pick(isSentence)];
      const std::size_t start = line.find_first_not_of(' ');
      // Keeps at least the first character and cuts at least the closing quote. An indent of 8 and
      // 11 bytes of quoted text make 19, so the new length is 9 to 18, which may also split a
      // character in the middle.
      line.resize(std::uniform_int_distribution<std::size_t>(start + 1, line.size() - 1)(random));
      break;
    }
    case 3: {
      std::string& line = lines[pick(isSentence)];
      // The search for the opening quote starts at the last tag's bracket, or it could hit the
      // quotes inside a SpecialAudio tag and leave the sentence whole.
      const std::size_t tagsEnd = line.rfind(']') == std::string::npos ? 0 : line.rfind(']');
      line.erase(random() % 2 ? line.find('"', tagsEnd) : line.rfind('"'), 1);
      break;
    }
    case 4: {
      std::string& line = lines[pick(hasTag)];
      line.erase(line.find("] "), 1);
      break;
    }
    default: {
      // Any line may be hit, even an empty one or a comment, so the parser has to check the
      // encoding of lines it otherwise skips.
      std::string& line = lines[std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random)];
      static const char* const bad[] = {"\xFF", "\xC0\xAF", "\xE4\xBD", "\xED\xA0\x80", "\xF5\x80\x80\x80"};
      line.insert(std::uniform_int_distribution<std::size_t>(0, line.size())(random), bad[random() % 5]);
      break;
    }
  }
  return Join(lines);
}

TEST(DialogDSLParser, BrokenScriptsWarnWithTheirLineAndNeverStop) {
  // The clean script must give no warnings, or the warnings below would prove nothing about the
  // mutation.
  ASSERT_TRUE(DialogDSLParser::Read(kCleanScript).warnings.empty());
  const auto clean = Lines(kCleanScript);
  // A fixed seed lets a failing script come up again on the next run with the same standard
  // library.
  std::mt19937 random(35);
  for (int i = 0; i < 3000; ++i) {
    const std::string broken = Break(clean, random);
    const DialogScript script = DialogDSLParser::Read(broken);
    ASSERT_FALSE(script.warnings.empty()) << "no warning for:\n" << broken;
    // Counted from the broken text, since a dropped or doubled brace changes the number of lines.
    // The range starts at 0 for warnings about the whole script.
    const int lineCount = static_cast<int>(Lines(broken).size());
    for (const auto& warning : script.warnings)
      ASSERT_TRUE(warning.line >= 0 && warning.line <= lineCount) << warning.line << " in:\n" << broken;
  }
}

TEST(DialogDSLParser, RandomBytesNeverStopAParse) {
  std::mt19937 random(8104);
  // Mostly syntax characters, so that random text often forms headers, braces and tags and gets
  // past the parser's first checks. About one byte in eight is drawn from all 256 values instead.
  const std::string alphabet = "@{}[]\"/# \n\r=,abcMuteSpecialAudio()laugh\xE4\xBD\xA0\xFF";
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 400)(random);
    for (int c = 0; c < length; ++c)
      text += random() % 8 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
    const DialogScript script = DialogDSLParser::Read(text);
    // There is no right result for random text, so the test asks only that Read returns and that
    // its warnings say something.
    for (const auto& warning : script.warnings) ASSERT_FALSE(warning.message.empty());
  }
}

}  // namespace
