// Shared text rules of the cards: the game's own colour tags in texts (from the
// colour-settings asset, loaded on first use) and the colours of the floating
// combat texts. Frame sprites and buff-count colours are the views' (CardViewUtils).
#pragma once
#include <string>

#include "cards/AttackType.h"

namespace Game::Cards {

class CardUtils {
 public:
  // Every "<word>text</word>" whose word the colour table knows becomes
  // "<color=#RRGGBBAA>" + the text wrapped in the word's marks + "</color>".
  static std::string ReplaceStrColor(const std::string& origin);
  // Reads the colour table now (a scene's start-up) unless it is read; the first use reads it otherwise.
  static void LoadColorSetting();
  // Forgets the loaded colour table, so the next use reads it again.
  static void ResetColorSetting();

  static std::string GetShieldDamageFloatTextColor() { return "#BBBBBBFF"; }
  static std::string GetHealthDamageFloatTextColor() { return "#FFFFFFFF"; }
  static std::string GetHealFloatTextColor() { return "#66FF66ff"; }
  static std::string GetDefenceFloatTextColor() { return "#CCCCCCff"; }
  static std::string GetHurtFloatTextColor(AttackType type);
};

}  // namespace Game::Cards
