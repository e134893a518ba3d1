/*
 * Chooses card pictures and loads them as sprites. The two name functions map class, side and
 * rarity to a file name, and the sprite getters pass that name with its folder to LoadSprite,
 * giving null when there is no name. PreloadPictures loads the same kinds of textures ahead of
 * time and keeps none of them itself, so its benefit rests on the texture cache.
 */
#include "cards/view/CardViewUtils.h"

#include <set>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardFactory.h"
#include "cards/config/CardSkillSO.h"
#include "cards/config/ConfigLoader.h"
#include "cards/buffs/CardBuff.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Game::Cards {

std::optional<std::string> CardViewUtils::CardFrontSpriteName(const CardData& config) {
  const CardRarity rarity = config.CardRarity;
  // Tested before the class, so even a Status card, which has one frame for all rarities, gets
  // none for an unknown rarity. It also lets the choices below treat whatever is neither Normal
  // nor Rare as Epic.
  if (rarity != CardRarity::Normal && rarity != CardRarity::Rare && rarity != CardRarity::Epic) return std::nullopt;
  // Class goes before side: an enemy Skill card gets the skill frame. Classes without a case here,
  // such as Grid, go on to the enemy or plant frames.
  switch (config.CardClass) {
    case CardClass::Skill:
      return rarity == CardRarity::Normal ? "cardFront_Skill" : rarity == CardRarity::Rare ? "cardFront_Skill_Rare"
                                                                                          : "cardFront_Skill_Epic";
    case CardClass::Status:
      return "cardFront_Status";
    default:
      break;
  }
  if (config.IsEnemy) return "cardFront_Enemy";
  return rarity == CardRarity::Normal ? "cardFront_Plant_Normal" : rarity == CardRarity::Rare ? "cardFront_Plant_Rare"
                                                                                             : "cardFront_Plant_Epic";
}

std::optional<std::string> CardViewUtils::CardBackSpriteName(const CardConfig& config) {
  switch (config.CardRarity) {
    case CardRarity::Normal: return "cardBack_Plant";
    case CardRarity::Rare: return "cardBack_Plant_Blue";
    case CardRarity::Epic: return "cardBack_Plant_Gold";
  }
  return std::nullopt;
}

std::shared_ptr<engine::Sprite> CardViewUtils::GetCardFrontSprite(const CardData& config) {
  auto name = CardFrontSpriteName(config);
  return name ? LoadSprite(CardSpriteFolder + *name, CardPixelsPerUnit) : nullptr;
}

std::shared_ptr<engine::Sprite> CardViewUtils::GetCardBackSprite(const CardConfig& config) {
  auto name = CardBackSpriteName(config);
  return name ? LoadSprite(CardSpriteFolder + *name, CardPixelsPerUnit) : nullptr;
}

engine::Color CardViewUtils::GetBuffColor(const Skill::CardSkillBase* cardskill, int delta) {
  // A null skill, or one that is not a CardBuff, fails the cast and counts as beneficial.
  auto* buff = dynamic_cast<const Buff::CardBuff*>(cardskill);
  const bool isDebuff = buff && buff->IsDebuff();
  static const engine::Color green = *engine::ParseHtmlColor("#77ff4eff");
  static const engine::Color red = *engine::ParseHtmlColor("#ff2727ff");
  // Green when exactly one of "debuff" and "positive" holds: a buff at +2 and a debuff at -1 are
  // green, while a debuff at +2 and a buff at 0 are red.
  return isDebuff != (delta > 0) ? green : red;
}

std::shared_ptr<engine::Sprite> CardViewUtils::LoadSprite(const std::string& resourcePath, float pixelsPerUnit) {
  if (resourcePath.empty()) return nullptr;
  auto texture = engine::Texture::Load(resourcePath);
  if (!texture) return nullptr;
  auto sprite = engine::Sprite::Create(texture, pixelsPerUnit);
  // A texture without a name lends the sprite its path, so the sprite can still be told apart.
  sprite->name = texture->name().empty() ? resourcePath : texture->name();
  return sprite;
}

void CardViewUtils::PreloadPictures(const std::vector<CardType>& types) {
  for (const char* folder : {CardSpriteFolder, CardBadgeFolder})
    for (const std::string& path : engine::Resources::ListFolder(folder, {".png"})) engine::Texture::Load(path);
  // Collects paths first, so an icon shared by several skills is requested once. The set of types
  // in the loop likewise reads each config once, however many copies the list has.
  std::set<std::string> paths;
  for (CardType type : std::set<CardType>(types.begin(), types.end())) {
    auto config = CardFactory::GetCardConfig(type);
    if (!config) continue;
    if (!config->CardArt.empty()) paths.insert(config->CardArt);
    for (const auto& skill : config->GetInitialSkill())
      if (skill && !skill->Icon.empty()) paths.insert(skill->Icon);
  }
  // Buffs come and go during the battle: their icons are small, take them all.
  if (ConfigLoader::SkillSODic)
    for (const auto& entry : *ConfigLoader::SkillSODic)
      if (const auto& skill = entry.second; skill && skill->IsBuff && !skill->Icon.empty()) paths.insert(skill->Icon);
  for (const std::string& path : paths) engine::Texture::Load(path);
}

}  // namespace Game::Cards
