// Reads the opponent's dialogue scripts: a small line language of our own in
// which "@Key" headers open keys, two levels of braces wrap each variant, and
// every line inside a variant is one sentence with optional [tags] and its text
// in double quotes. Scripts are written by hand, so nothing in them stops the
// parse: a line that fits no rule adds nothing, and Read says why, with the
// line's number, so that Parse can log it against the script's file.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "events/dialogue/OponentSpeakSequence.h"

namespace Game::Dialog {

using DialogMap = std::map<std::string, std::vector<OponentSpeakSequence>>;

struct DialogScriptWarning {
  int line = 0;  // 1-based; 0 for the script as a whole
  std::string message;
};

struct DialogScript {
  DialogMap map;
  std::vector<DialogScriptWarning> warnings;  // at most MaxWarnings, then one that says how many more
};

class DialogDSLParser {
 public:
  // A script is a few pages of lines; anything far larger is no script.
  static constexpr std::size_t MaxScriptBytes = 1u << 20;
  static constexpr std::size_t MaxLineBytes = 4096;
  static constexpr std::size_t MaxWarnings = 50;

  // The keys with their variants; every warning is logged as
  // "[DialogDSLParser] <source>:<line>: <why>".
  static DialogMap Parse(const std::string& text, const std::string& source = "dialogue script");
  // The same parse, handing the warnings back instead of logging them.
  static DialogScript Read(const std::string& text);
  // The header option rule: the first "focusCamera=<true|false>" among the
  // words after the key (the first word is skipped); false without one.
  static bool ParseFocusCameraOption(const std::vector<std::string>& parts);
};

}  // namespace Game::Dialog
