// The authored definition of one card identity: class, rarity, name, costs,
// starting stats, where it may be placed, how it acts from the hand and which
// skills it carries on the board. Fresh card records start from it; the registry
// keys it by its CardType. Types are written qualified inside the class because
// members bear the names of their types.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardClass.h"
#include "cards/CardRarity.h"
#include "cards/CardType.h"
#include "cards/GridType.h"
#include "cards/config/CardSkillSO.h"
#include "cards/config/CardUsageSO.h"
#include "framework/config/AssetReader.h"

namespace Game::Cards {

class CardConfig {
 public:
  using SkillLookup = std::function<std::shared_ptr<const CardSkillSO>(const std::string&)>;
  using UsageLookup = std::function<std::shared_ptr<const CardUsageSO>(const std::string&)>;

  std::string name = "CardConfig";  // the asset name
  std::string assetPath;

  // 卡牌属性
  Game::Cards::CardType CardType = Game::Cards::CardType::Sunflower;
  Game::Cards::CardRarity CardRarity = Game::Cards::CardRarity::Normal;
  Game::Cards::CardClass CardClass = Game::Cards::CardClass::Creature;
  std::string CardName;
  int sunCost = 0;
  int StartAttackDamage = 0;
  int StartAttackMultiplier = 1;
  int StartHealth = 0;
  int StartArmor = 0;
  std::string ArmorHitSoundOverrideID;  // empty: the default armour sound
  int AttackRange = 0;
  bool MustShowAttackRange = false;
  bool MustAttackEven0Damage = false;
  bool IsBoss = false;
  // 卡面图案: resource path of the picture; empty for none
  std::string CardArt;
  // 该卡可放置的地形类型
  std::vector<Game::Cards::GridType> plantableGridTypList;
  // 作为手牌的使用方式: none for a card without a usage
  std::shared_ptr<const CardUsageSO> cardUsageConfig;

  bool ShouldShowCreatureAttribute() const { return CardClass == Game::Cards::CardClass::Creature; }
  bool ShouldShowArmorSoundOverride() const { return StartArmor > 0; }
  const std::vector<std::shared_ptr<const CardSkillSO>>& GetInitialSkill() const { return cardSkills; }

  // Skills and the usage are named by asset name and resolved through the lookups;
  // a name that resolves to nothing is reported and left out. None when the
  // asset is not an object or has no valid CardType.
  static std::shared_ptr<CardConfig> Read(const Quillmoor::AssetFile& asset, const SkillLookup& findSkill,
                                          const UsageLookup& findUsage);

 private:
  // 放置在场上时的技能
  std::vector<std::shared_ptr<const CardSkillSO>> cardSkills;
};

}  // namespace Game::Cards
