/*
 * Reads one card asset into a CardConfig and resolves the usage and skills it names through the
 * two lookups passed in. A bad field is reported through the reader and reading goes on, so one
 * load can show several problems. Null comes back only when the JSON is not an object or the card
 * type cannot be read.
 */
#include "cards/CardConfig.h"

#include "engine/Resources.h"

namespace Game::Cards {

std::shared_ptr<CardConfig> CardConfig::Read(const Quillmoor::AssetFile& asset, const SkillLookup& findSkill,
                                             const UsageLookup& findUsage) {
  Quillmoor::AssetReader reader("CardConfig", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto config = std::make_shared<CardConfig>();
  config->name = asset.name;
  config->assetPath = asset.path;
  // The type is the registry key: without it the card cannot be filed.
  const bool hasType = reader.Require("CardType") && reader.ReadEnum("CardType", config->CardType);
  reader.ReadEnum("CardRarity", config->CardRarity);
  reader.ReadEnum("CardClass", config->CardClass);
  reader.Read("CardName", config->CardName);
  // Values no card can use are kept (the load goes on) but named.
  if (reader.Read("sunCost", config->sunCost) && config->sunCost < 0) reader.ReportWarning("sunCost", "a cost below 0");
  reader.Read("StartAttackDamage", config->StartAttackDamage);
  reader.Read("StartAttackMultiplier", config->StartAttackMultiplier);
  if (reader.Read("StartHealth", config->StartHealth) && config->StartHealth <= 0)
    reader.ReportWarning("StartHealth", "a health of 0 or below");
  reader.Read("StartArmor", config->StartArmor);
  reader.Read("ArmorHitSoundOverrideID", config->ArmorHitSoundOverrideID);
  if (reader.Read("AttackRange", config->AttackRange) && config->AttackRange < 0)
    reader.ReportWarning("AttackRange", "a range below 0");
  reader.Read("MustShowAttackRange", config->MustShowAttackRange);
  reader.Read("MustAttackEven0Damage", config->MustAttackEven0Damage);
  reader.Read("IsBoss", config->IsBoss);
  // An empty path is accepted as no art; a path without an asset is reported but stays in the
  // config.
  if (reader.Read("CardArt", config->CardArt) && !config->CardArt.empty() && !engine::Resources::Exists(config->CardArt))
    reader.ReportError("CardArt", "no asset \"" + config->CardArt + "\"");
  reader.ReadEnumList("plantableGridTypList", config->plantableGridTypList);

  std::string usageName;
  if (reader.Read("cardUsageConfig", usageName) && !usageName.empty()) {
    // An unset lookup counts as not found. The pointer then stays null, and
    // Card::CreateUsageInstance makes no usage.
    config->cardUsageConfig = findUsage ? findUsage(usageName) : nullptr;
    if (!config->cardUsageConfig) reader.ReportError("cardUsageConfig", "no usage asset \"" + usageName + "\"");
  }
  std::vector<std::string> skillNames;
  reader.Read("cardSkills", skillNames);
  for (std::size_t i = 0; i < skillNames.size(); ++i) {
    auto skill = findSkill ? findSkill(skillNames[i]) : nullptr;
    if (!skill) {
      // The index is the place in the asset's list, not in cardSkills, which closes up over gaps:
      // with the second of three names unknown, the report says cardSkills[1] and the config holds
      // two skills.
      reader.ReportError("cardSkills[" + std::to_string(i) + "]", "no skill asset \"" + skillNames[i] + "\"");
      continue;
    }
    config->cardSkills.push_back(std::move(skill));
  }
  reader.ReportUnknownKeys();
  return hasType ? config : nullptr;
}

}  // namespace Game::Cards
