// The description block of one skill, buff or usage: a coloured title, the text
// with its references and attribute values filled in, and what the text mentions
// (skills shown further down, cards shown as previews). Made fresh whenever a
// description is shown, so a value written back by a skill shows the next time.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CustomAttribute.h"
#include "cards/config/CardSkillSO.h"
#include "cards/config/CardUsageSO.h"

namespace Game::Cards {

class Card;

class CardSkillInfo {
 public:
  // A skill or buff asset; the counter is shown after the title.
  explicit CardSkillInfo(const CardSkillSO& so, std::optional<int> counter = std::nullopt);
  // A usage: no title, no asset name.
  explicit CardSkillInfo(const CardUsageSO& so);
  virtual ~CardSkillInfo() = default;

  std::string NameColorMark = "skillName";
  std::string SkillName;
  std::string Description;
  std::optional<int> Counter;
  bool IsMergeable = false;
  std::vector<std::shared_ptr<Card>> ReferencedCards;
  std::vector<std::shared_ptr<CardSkillInfo>> subInfos;

  const std::string& SoName() const { return soName; }
  int Priority() const { return priority; }

  // Every "{word}" replaced by the text of the first attribute of that name; a
  // word without attribute (or without text) stays as written.
  static std::string ParseAttribute(const CustomAttribute& attributes, const std::string& input);

  std::string GetSkillName(bool isRichText) const;
  std::string GetRichTextName() const;
  virtual std::string ToString() const;
  virtual std::string GetDescription() const { return Description; }

  // True while the asset of that name is having its own text expanded, so a
  // skill that names itself, or a ring of skills naming each other, is expanded
  // once and the repeated name is left as written.
  static bool IsBeingExpanded(const std::string& soName);

 private:
  void ResolveReferences(const std::string& format, const CustomAttribute& attributes);

  std::string soName;
  int priority = 0;
};

}  // namespace Game::Cards
