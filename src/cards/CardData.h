// The complete mutable state of one card that survives from scene to scene:
// identity, side, costs, base stats with their modifier passes, health and
// armour, the run's upgrade marks, where it may be placed, its saved skills and a
// picture the player may have painted. The run's deck is a list of these and the
// run save writes them; battles work on clones. Types are written qualified
// inside the class because members bear the names of their types.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/CardClass.h"
#include "cards/CardRarity.h"
#include "cards/CardType.h"
#include "cards/GridType.h"
#include "cards/SkillEntryData.h"
#include "framework/IntValueCaculator.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace Game::Cards {

class CardConfig;

class CardData {
 public:
  using Calculator = Quillmoor::IntValueCaculator::IntValueCaculater;

  // Painted pictures read from a save beyond these are dropped with a warning.
  static constexpr std::size_t MaxCustomArtBytes = 8u << 20;
  static constexpr uint32_t MaxCustomArtSide = 2048;

  CardData() = default;
  // The record of a fresh card of that definition; a creature always gets an
  // attack skill entry.
  explicit CardData(const CardConfig& config);
  virtual ~CardData() = default;
  CardData(const CardData&) = default;
  CardData& operator=(const CardData&) = default;

  Calculator& AttackDamageCalculator() { return attackDamageCalculator; }
  const Calculator& AttackDamageCalculator() const { return attackDamageCalculator; }
  Calculator& AttackMultiplierCalculator() { return attackMultiplierCalculator; }
  const Calculator& AttackMultiplierCalculator() const { return attackMultiplierCalculator; }
  Calculator& AttackRangeCalculator() { return attackRangeCalculator; }
  const Calculator& AttackRangeCalculator() const { return attackRangeCalculator; }

  bool IsEnemy = false;
  std::string CardName;
  Game::Cards::CardType CardType = Game::Cards::CardType::Sunflower;
  Game::Cards::CardRarity CardRarity = Game::Cards::CardRarity::Normal;
  Game::Cards::CardClass CardClass = Game::Cards::CardClass::Creature;
  int SunCost = 0;
  int ActualDamage = 0;
  int ActualAttackMultiplier = 1;
  int MaxHealth = 0;
  int ActualAttackRange = 0;
  bool MustAttackEven0Damage = false;
  bool IsLakeSkilled = false;
  bool IsFireUpgraded = false;
  std::vector<Game::Cards::GridType> plantableGridTypList;
  std::vector<SkillEntryData> SkillEntries;
  std::optional<std::vector<uint8_t>> CustomArtPngData;

  // Base values folded through their passes, never below 0.
  int AttackDamage() const;
  int AttackMultiplier() const;
  int AttackRange() const;

  int Health() const { return health; }
  // Clamped to [0, MaxHealth]; a friendly creature under the lifted cap only at 0.
  void SetHealth(int value);
  int Defence() const { return defence; }
  void SetDefence(int value);  // clamped to [0, 999]
  bool HasCustomArt() const { return CustomArtPngData && !CustomArtPngData->empty(); }

  // A copy without the source's card objects' passes, independent of it
  // afterwards; it holds the passes its skill entries lay on the record itself.
  virtual std::shared_ptr<CardData> Clone() const;
  std::shared_ptr<CardData> ShallowClone() const { return Clone(); }
  void ResetBonus();
  // Lays on again the passes that belong to the record while it lists their
  // skills (each entry's OnRecordHolds); those already on are replaced, never doubled.
  void RestoreRecordPasses();

  // The painted picture as PNG bytes; none clears it. Bytes that are not a PNG
  // within the size bounds are refused with a warning and the old picture stays.
  bool SetCustomArtPng(std::optional<std::vector<uint8_t>> png);
  // The texture PNG-encoded, under the same bounds; none clears the picture.
  bool SetCustomArt(const engine::Texture* texture);
  // The painted picture as a sprite named CardName + "_CustomArt", decoded once
  // and kept until the picture changes; none without a picture or when it does not decode.
  std::shared_ptr<engine::Sprite> GetCustomArtSprite() const;
  // Why these bytes may not be a record's picture, or empty when they may.
  static std::string CustomArtProblem(const std::vector<uint8_t>& png);

  // The save form: fields in declaration order, then the readable properties.
  // The passes and figures written are the record's own, as it reads back: a
  // live card object's passes are left out, so the file never depends on which
  // card objects happen to be alive.
  nlohmann::ordered_json ToJson() const;
  // Members absent from the file keep the constructor's values; passes are not
  // read back but laid on again from the skill entries (RestoreRecordPasses).
  // Throws nlohmann::json::exception on a member of the wrong type.
  static CardData FromJson(const nlohmann::ordered_json& json);

 private:
  Calculator attackDamageCalculator;
  Calculator attackMultiplierCalculator;
  Calculator attackRangeCalculator;
  int health = 0;
  int defence = 0;
  mutable std::shared_ptr<engine::Sprite> customArtSprite_;
};

}  // namespace Game::Cards
