/*
 * Turns hand-written dialogue text into a map of keys to variants in one pass over its lines, with
 * the brace depth as the main state. ReadAll cuts the text into lines and ReadLine sends each one
 * to the header, brace or sentence reader, which share the open key, the open variant and the
 * depth. A header has to come before braces and braces before sentences, since each step fills
 * what the one before it opened. Read returns the map with its warnings, while Parse calls Read,
 * logs the warnings and hands on the map alone.
 */
#include "events/dialogue/DialogDSLParser.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "engine/Log.h"

namespace Game::Dialog {

namespace {

constexpr std::string_view kWhite = " \t\r\n\v\f";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kWhite);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kWhite);
  return std::string(text.substr(first, last - first + 1));
}

// Strips c from the two ends only, so ",a,b," becomes "a,b". The second loop stops at first, so
// text made of c alone ends up empty.
std::string TrimChar(std::string_view text, char c) {
  std::size_t first = 0, last = text.size();
  while (first < last && text[first] == c) ++first;
  while (last > first && text[last - 1] == c) --last;
  return std::string(text.substr(first, last - first));
}

// tolower takes only unsigned char values and EOF, so the cast is needed where char is signed and
// a byte is 0x80 or above.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::optional<bool> ReadBool(std::string_view text) {
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

// Only the space separates words: a run of spaces gives no empty word, and a tab stays inside its
// word.
std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const auto end = std::min(text.find(' ', start), text.size());
    words.emplace_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

// Length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // Only the second byte has limits that depend on the lead. E0 80 80 is refused because E0 needs
  // at least A0 next, which rules out overlong forms, and F4 90 is refused because it would lie
  // above U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Has to come before the reads below, or a sequence cut short by the end of the text would be
  // read past it.
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  return length;
}

// The text with every malformed byte replaced by U+FFFD; true when one was.
bool RepairUtf8(std::string& text) {
  bool repaired = false;
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) {
      // Nothing is copied until the first bad byte, when the good part before it is taken over.
      // For "a", FF, "b" the "a" is copied here, the replacement follows, and "b" is appended by
      // the branch below.
      if (!repaired) out.assign(text, 0, at);
      repaired = true;
      out += kReplacement;
      // Steps over one byte only, so the next one is judged afresh: a lone E2 82 gives two
      // replacements, and a good character right after a bad byte survives.
      ++at;
      continue;
    }
    if (repaired) out.append(text, at, length);
    at += length;
  }
  if (repaired) text = std::move(out);
  return repaired;
}

// Holds the state of one pass over one script. ReadAll does not reset the fields, so another text
// needs a new reader.
class ScriptReader {
 public:
  explicit ScriptReader(DialogScript& script) : script_(script) {}

  void ReadAll(std::string_view text) {
    // Trim does not remove a byte order mark, so left in place it would hide the "@" of a header
    // on the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.size() > DialogDSLParser::MaxScriptBytes) {
      Warn(0, "the script is larger than " + std::to_string(DialogDSLParser::MaxScriptBytes) +
                  " bytes; only its beginning is read");
      text = text.substr(0, DialogDSLParser::MaxScriptBytes);
    }
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t end = text.find_first_of("\r\n", at);
      if (end == std::string_view::npos) end = text.size();
      ++lineNumber_;
      ReadLine(text.substr(at, end - at));
      at = end;
      if (at < text.size() && text[at++] == '\r' && at < text.size() && text[at] == '\n') ++at;
    }
    CloseBlock("the end of the script");
    // Checked only at the end, because a key may stand under several headers and get its variants
    // from a later one. The line reported is that of its first header.
    for (const auto& [key, variants] : script_.map)
      if (variants.empty()) Warn(headerLine_[key], "key \"" + key + "\" has no variant");
    // Added directly, since Warn would count it as dropped once the list is full. With 53 warnings
    // the list holds 50 and then "3 more warnings not shown".
    if (dropped_ > 0) script_.warnings.push_back({0, std::to_string(dropped_) + " more warnings not shown"});
  }

 private:
  void Warn(int line, std::string message) {
    if (script_.warnings.size() < DialogDSLParser::MaxWarnings)
      script_.warnings.push_back({line, std::move(message)});
    else
      ++dropped_;
  }
  void Warn(std::string message) { Warn(lineNumber_, std::move(message)); }

  void ReadLine(std::string_view raw) {
    // Measured on the raw bytes, before the repair can make the line longer. A skipped line keeps
    // its number, but braces on it do not change the depth.
    if (raw.size() > DialogDSLParser::MaxLineBytes) {
      Warn("the line is longer than " + std::to_string(DialogDSLParser::MaxLineBytes) + " bytes and is skipped");
      return;
    }
    std::string line(raw);
    if (RepairUtf8(line)) Warn("the line is not valid UTF-8; the bad bytes read as U+FFFD");
    line = Trim(line);
    if (line.empty()) return;
    // Cut off before the tests below, so a brace or "@" inside a comment has no effect.
    if (const auto comment = line.find("//"); comment != std::string::npos) line = Trim(line.substr(0, comment));
    if (line.empty() || line[0] == '#') return;

    if (line[0] == '@') return ReadHeader(line);
    if (!currentKey_) {
      Warn(hadHeader_ ? "the line follows a header without a key and is ignored"
                      : "the line comes before the first \"@\" header and is ignored");
      return;
    }
    if (line.find_first_of("{}") != std::string::npos) return ReadBraces(line);
    if (depth_ != 2 || !variant_) {
      Warn(depth_ < 2 ? "a sentence outside a variant's braces is ignored"
                      : "a sentence inside braces deeper than a variant is ignored");
      return;
    }
    variant_->sequenceList.push_back(ReadSentence(line));
  }

  void ReadHeader(const std::string& line) {
    CloseBlock("the next header");
    hadHeader_ = true;
    // Each header starts again from depth 0, so a brace left open under one key cannot shift the
    // depth of the next.
    depth_ = 0;
    variant_ = nullptr;
    const std::vector<std::string> words = SplitWords(Trim(std::string_view(line).substr(1)));
    if (words.empty()) {
      currentKey_.reset();
      Warn("a header without a key; the lines up to the next header are ignored");
      return;
    }
    currentKey_ = words[0];
    // The value comes from this call alone; the loop below only decides what to warn about, so
    // both have to accept the same options. "focusCamera = true" splits into three words, gives
    // three warnings and leaves the focus false.
    headerFocus_ = DialogDSLParser::ParseFocusCameraOption(words);
    bool focusSeen = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
      const std::string option = TrimChar(Trim(words[i]), ',');
      const auto equals = option.find('=');
      const std::string name = Trim(option.substr(0, equals));
      if (!EqualsIgnoreCase(name, "focusCamera")) {
        Warn("unknown header option \"" + option + "\"");
      } else if (equals == std::string::npos || !ReadBool(Trim(option.substr(equals + 1)))) {
        Warn("focusCamera needs true or false: \"" + option + "\"");
      } else if (focusSeen) {
        Warn("a second focusCamera option is ignored");
      } else {
        focusSeen = true;
      }
    }
    // A repeated key keeps its first line and its list, so variants under the second header are
    // added to those of the first.
    headerLine_.try_emplace(*currentKey_, lineNumber_);
    script_.map.try_emplace(*currentKey_);
  }

  void ReadBraces(const std::string& line) {
    if (line.find_first_not_of("{} \t") != std::string::npos) Warn("text on a brace line is ignored");
    for (const char c : line) {
      if (c == '{') {
        ++depth_;
        // Only the step from 1 to 2 opens a variant. For "{ {" on one line the first brace opens
        // the key's block and the second the variant; "} {" inside a key closes one variant and
        // opens the next.
        if (depth_ == 2) {
          auto& list = script_.map[*currentKey_];
          list.emplace_back();
          list.back().ShouldFocusCamera = headerFocus_;
          variant_ = &list.back();
          variantLine_ = lineNumber_;
        } else if (depth_ == 3) {
          Warn("braces deeper than a variant open nothing");
        }
      } else if (c == '}') {
        // Tested before the depth goes down, so it is the variant's own brace that closes it.
        // Coming back from 3 to 2 leaves variant_ set, and later sentences still go to the same
        // variant.
        if (depth_ == 2) {
          if (variant_ && variant_->sequenceList.empty()) Warn(variantLine_, "a variant without sentences");
          variant_ = nullptr;
        }
        if (depth_ == 0) Warn("a closing brace without its opening brace");
        // Held at 0, so a stray closing brace does not make the next opening one count for less.
        depth_ = std::max(0, depth_ - 1);
      }
    }
  }

  void CloseBlock(const std::string& where) {
    if (currentKey_ && depth_ > 0)
      Warn("the braces of key \"" + *currentKey_ + "\" are not closed before " + where + " (" +
           std::to_string(depth_) + " open)");
  }

  // Reads leading tags first, then the text: [smile][Mute] "Hi." sets the emotion, then mute, then
  // the content Hi. The sentence is returned even when something in it drew a warning.
  SpeakSentence ReadSentence(std::string rest) {
    SpeakSentence sentence;
    while (!rest.empty() && rest[0] == '[') {
      const auto close = rest.find(']');
      if (close == std::string::npos) {
        Warn("a tag without its closing \"]\"; the whole line is the text");
        break;
      }
      ReadTag(Trim(std::string_view(rest).substr(1, close - 1)), sentence);
      rest = Trim(std::string_view(rest).substr(close + 1));
    }
    const auto first = rest.find('"');
    if (first == std::string::npos) {
      sentence.content = Trim(rest);
    } else if (const auto second = rest.find('"', first + 1); second != std::string::npos) {
      // Text between the quotes is kept as written, with its inner spaces at both ends; unquoted
      // text is trimmed.
      sentence.content = rest.substr(first + 1, second - first - 1);
      if (rest.find_first_not_of(kWhite, second + 1) != std::string::npos)
        Warn("text after the closing quote is ignored");
      if (first > 0) Warn("text before the opening quote is ignored");
    } else {
      Warn("a double quote without its partner");
      sentence.content = TrimChar(Trim(rest), '"');
    }
    if (sentence.content.empty()) Warn("a sentence without text");
    return sentence;
  }

  // Each tag changes only its own field, so tags combine, and of two emotion tags the later one
  // stays. SpecialAudio is matched by prefix because its argument is part of the tag:
  // SpecialAudio("boom") gives boom, with or without the inner quotes.
  void ReadTag(const std::string& tag, SpeakSentence& sentence) {
    if (StartsWithIgnoreCase(tag, "SpecialAudio")) {
      const auto open = tag.find('(');
      const auto close = tag.rfind(')');
      if (open == std::string::npos || close == std::string::npos || open > close) {
        Warn("SpecialAudio needs its sound's name in parentheses: [" + tag + "]");
        return;
      }
      std::string name = Trim(std::string_view(tag).substr(open + 1, close - open - 1));
      if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
      if (name.empty()) Warn("SpecialAudio names no sound");
      sentence.specialAudioIndex = name;
    } else if (EqualsIgnoreCase(tag, "Mute")) {
      sentence.mute = true;
    } else if (auto emotion = Quillmoor::EnumNames<EmotionType>::Table().FromName(tag)) {
      sentence.emotion = *emotion;
    } else {
      Warn("unknown tag [" + tag + "]; the emotion is normal");
      sentence.emotion = EmotionType::normal;
    }
  }

  DialogScript& script_;
  int lineNumber_ = 0;
  // 0 outside braces, 1 in a key's block, 2 in a variant; sentences are taken at 2 only.
  int depth_ = 0;
  bool hadHeader_ = false;
  // Copied into each variant opened under the current header.
  bool headerFocus_ = false;
  std::optional<std::string> currentKey_;
  // The open variant, in the open key's list; only a new variant of that list
  // moves it, and the pointer is re-taken right then.
  OponentSpeakSequence* variant_ = nullptr;
  int variantLine_ = 0;
  std::map<std::string, int> headerLine_;
  std::size_t dropped_ = 0;
};

}  // namespace

bool DialogDSLParser::ParseFocusCameraOption(const std::vector<std::string>& parts) {
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string option = TrimChar(Trim(parts[i]), ',');
    const auto equals = option.find('=');
    if (equals == std::string::npos) continue;
    if (!EqualsIgnoreCase(Trim(option.substr(0, equals)), "focusCamera")) continue;
    // An unreadable value does not end the search: "focusCamera=maybe focusCamera=true" gives
    // true.
    if (auto value = ReadBool(Trim(option.substr(equals + 1)))) return *value;
  }
  return false;
}

DialogScript DialogDSLParser::Read(const std::string& text) {
  DialogScript script;
  ScriptReader(script).ReadAll(text);
  return script;
}

DialogMap DialogDSLParser::Parse(const std::string& text, const std::string& source) {
  DialogScript script = Read(text);
  for (const auto& warning : script.warnings)
    engine::Log::Warning("[DialogDSLParser] " + source + ":" + std::to_string(warning.line) + ": " + warning.message);
  // The map is a member, not a local of its own, so without the move the return would copy it.
  return std::move(script.map);
}

}  // namespace Game::Dialog
