// Colour tags in description texts: the game's own tag words ("skillName",
// "buff", "action") become colours and marks from the colour-settings asset,
// loaded on first use, before a text is shown.
#pragma once
#include <string>

namespace Game::Cards {

class CardUtils {
 public:
  // Every "<word>text</word>" whose word the colour table knows becomes
  // "<color=#RRGGBBAA>" + the text wrapped in the word's marks + "</color>".
  static std::string ReplaceStrColor(const std::string& origin);
  // Forgets the loaded colour table, so the next use reads it again.
  static void ResetColorSetting();
};

}  // namespace Game::Cards
