// The card frame and back sprites chosen by class, side and rarity, the colour of
// a buff's layer count, and sprite loading by resource path for the views. Frame
// and back sprites are looked up by the names the art uses ("cardFront_Plant_Normal",
// "cardBack_Plant_Gold", ...) under Textures/Card/.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardType.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace Game::Cards {
class CardConfig;
class CardData;
namespace Skill {
class CardSkillBase;
}

class CardViewUtils {
 public:
  static constexpr const char* CardSpriteFolder = "Textures/Card/";
  static constexpr const char* CardBadgeFolder = "Textures/CardBadge/";
  // Card frames are drawn at this density: 250 x 350 pixels make a card of 1 x 1.4 units.
  static constexpr float CardPixelsPerUnit = 250.0f;

  // None for a rarity outside the three (the caller keeps what it had).
  static std::optional<std::string> CardFrontSpriteName(const CardData& config);
  static std::optional<std::string> CardBackSpriteName(const CardConfig& config);
  static std::shared_ptr<engine::Sprite> GetCardFrontSprite(const CardData& config);
  static std::shared_ptr<engine::Sprite> GetCardBackSprite(const CardConfig& config);

  // Green "#77ff4eff" when the change is good for the card, red "#ff2727ff" when bad:
  // a positive value on a beneficial buff, or a value of 0 or less on a debuff, is good.
  static engine::Color GetBuffColor(const Skill::CardSkillBase* cardskill, int delta);

  // The whole picture at a resource path as a centred sprite; none (logged by the
  // texture loader) when the file is missing, none silently for an empty path.
  static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& resourcePath, float pixelsPerUnit);
  // Decodes ahead what the views of these cards show (every frame, back and
  // badge, each card's art and its skills' icons), so that making a view later
  // in the scene finds them in the texture cache.
  static void PreloadPictures(const std::vector<CardType>& types);
};

}  // namespace Game::Cards
