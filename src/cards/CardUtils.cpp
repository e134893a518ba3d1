#include "cards/CardUtils.h"

#include <optional>

#include "cards/describe/Pcre2Regex.h"
#include "engine/ResetList.h"
#include "framework/config/StrColorSettingSO.h"

namespace Game::Cards {
namespace {

// Loaded on first use and kept; a missing table is asked for once, not on every text.
struct ColorTable {
  bool loaded = false;
  std::optional<Quillmoor::StrColorSettingSO> setting;
};

ColorTable& ColorSetting() {
  static ColorTable table;
  return table;
}

// "<b></b>" splits after its first ">" into what goes before and after the text.
std::string Wrap(const std::string& text, const std::string& mark) {
  const auto close = mark.find('>', 1);
  if (close == std::string::npos) return text;
  return mark.substr(0, close + 1) + text + mark.substr(close + 1);
}

}  // namespace

void CardUtils::LoadColorSetting() {
  ColorTable& colors = ColorSetting();
  if (colors.loaded) return;
  colors.setting = Quillmoor::StrColorSettingSO::Load();
  colors.loaded = true;
}

std::string CardUtils::ReplaceStrColor(const std::string& origin) {
  LoadColorSetting();
  const ColorTable& colors = ColorSetting();
  if (!colors.setting) return origin;
  static const Pcre2Regex tagged("<(\\w+)>(.*?)</\\1>");
  const auto& table = colors.setting->replaceColorDic;
  return tagged.ReplaceAll(origin, [&](const Pcre2Regex::Match& match) {
    const auto* setting = table.Find(match.groups[1]);
    if (!setting) return match.groups[0];
    std::string text = match.groups[2];
    for (const auto& mark : setting->additionalMark) text = Wrap(text, mark);
    return "<color=#" + setting->ColorHex() + ">" + text + "</color>";
  });
}

void CardUtils::ResetColorSetting() { ColorSetting() = ColorTable{}; }

std::string CardUtils::GetHurtFloatTextColor(AttackType type) {
  switch (type) {
    case AttackType::Skill: return "#ffe600ff";
    case AttackType::Electronic: return "#0affc6ff";
    case AttackType::Poisonous: return "#bb40afff";
    default: return "#ffffffff";
  }
}

// The colour table loads again on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { CardUtils::ResetColorSetting(); });

}  // namespace Game::Cards
