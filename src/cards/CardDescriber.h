// Puts together the hover-window lines of one runtime card: its name in the
// colour of its rarity, one block per usage, skill, tag and buff in display
// order, previews of the cards those texts mention and, on a tinted background,
// the skills they mention. Also gives the one-line face text of skill, status and
// cell-cover cards.
#pragma once
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "cards/describe/DescriberMessage.h"

namespace Game::Cards {

class Card;
class CardSkillInfo;

class CardDescriber {
 public:
  static constexpr const char* SubInfoBackgroundColor = "#37495bb7";
  static constexpr float SubInfoAlpha = 0.7f;

  explicit CardDescriber(Card* target) : card(target) {}

  Card* card = nullptr;

  std::vector<Game::UI::DescriberMessage> GetDescriberMessage();
  // The face text; empty for creatures and for a window with only the name.
  std::string GetDescription();
  std::vector<std::shared_ptr<CardSkillInfo>> GetBaseSkilInfo();
  bool CanPlantOnUnplantableGrid() const;
  // Adds the info of the named registry asset when shouldAdd and the asset exists.
  void TryAddConditionalTagInfo(std::vector<std::shared_ptr<CardSkillInfo>>& infos, const std::string& soName,
                                bool shouldAdd) const;
  std::string GetCardName() const;

 private:
  std::unordered_set<std::string> contentSet;
};

}  // namespace Game::Cards
