/*
 * Holds the rules by which a card record is built, bounded, copied and given a picture. Skill
 * entries are the source of the record's own modifier passes: RestoreRecordPasses turns them into
 * passes on the three calculators, and the attack getters fold the base values through those.
 * Clone relies on that to shed passes it copied from the source and lay on only what the entries
 * give. Custom art goes through one check of its bytes before it is stored, and its sprite is
 * built on first request.
 */
#include "cards/CardData.h"

#include <algorithm>

#include "cards/CardConfig.h"
#include "cards/CardSkillBase.h"
#include "cards/config/ConfigLoader.h"
#include "cards/state/GameGloabalState.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/render/PngHeader.h"
#include "engine/render/Texture.h"

namespace Game::Cards {
namespace {

constexpr int kMaxDefence = 999;
// The class decides whether an entry counts as the basic attack; the asset name below is what gets
// added when none does.
constexpr const char* kBasicAttackClass = "Game.Cards.Skill.CS_Attack";
constexpr const char* kBasicAttackAsset = "Attack";

// Goes by the skill's class, not the entry's name, so a differently named asset whose class
// derives from the basic attack counts too. An entry whose asset is not found, or has no type,
// does not count.
bool IsBasicAttackEntry(const SkillEntryData& entry) {
  auto so = ConfigLoader::FindSkillAsset(entry.soName);
  if (!so) return false;
  const std::string type = so->SkillType();
  return !type.empty() && engine::ClassRegistry::DerivesFrom(type, kBasicAttackClass);
}

}  // namespace

CardData::CardData(const CardConfig& config) {
  CardName = config.CardName;
  CardType = config.CardType;
  CardRarity = config.CardRarity;
  CardClass = config.CardClass;
  SunCost = config.sunCost;
  ActualDamage = config.StartAttackDamage;
  ActualAttackMultiplier = config.StartAttackMultiplier;
  // The maximum must be set before the health: under the normal cap, SetHealth(5) against the
  // default MaxHealth of 0 would store 0.
  MaxHealth = config.StartHealth;
  SetHealth(config.StartHealth);
  MustAttackEven0Damage = config.MustAttackEven0Damage;
  ActualAttackRange = config.AttackRange;
  plantableGridTypList = config.plantableGridTypList;
  SetDefence(config.StartArmor);
  for (const auto& skill : config.GetInitialSkill())
    if (skill) SkillEntries.emplace_back(skill->name, 1, skill->IsMergeable);
  // The added attack goes to the front: configured skills A and B, neither an attack, become
  // Attack, A, B.
  if (CardClass == Game::Cards::CardClass::Creature &&
      std::none_of(SkillEntries.begin(), SkillEntries.end(), IsBasicAttackEntry))
    SkillEntries.insert(SkillEntries.begin(), SkillEntryData(kBasicAttackAsset, 1, false));
}

// Only the returned figure is floored: a folded result of -2 reads as 0, while ActualDamage and
// the passes stay as they are.
int CardData::AttackDamage() const { return std::max(0, attackDamageCalculator.GetResult(ActualDamage)); }
int CardData::AttackMultiplier() const {
  return std::max(0, attackMultiplierCalculator.GetResult(ActualAttackMultiplier));
}
int CardData::AttackRange() const { return std::max(0, attackRangeCalculator.GetResult(ActualAttackRange)); }

// Reads the side, class and maximum as they are now, so set those first. With MaxHealth 10, a
// value of 15 gives 10, or 15 for a friendly creature while the cap is lifted; -3 gives 0 either
// way.
void CardData::SetHealth(int value) {
  const bool friendlyCreature = !IsEnemy && CardClass == Game::Cards::CardClass::Creature;
  if (friendlyCreature && Game::ITEM::GameGloabalState::IgnoreFriendlyHealthUpperLimit) {
    health = std::max(0, value);
    return;
  }
  // min before max: a negative maximum gives 0, not a negative health.
  health = std::max(0, std::min(value, MaxHealth));
}

void CardData::SetDefence(int value) { defence = std::clamp(value, 0, kMaxDefence); }

// The member-wise copy brings every pass along, so they are cleared before the entries lay theirs
// on again. The result is a plain CardData; a subclass with more state has to override this.
std::shared_ptr<CardData> CardData::Clone() const {
  auto copy = std::make_shared<CardData>(*this);
  copy->ResetBonus();
  copy->RestoreRecordPasses();
  copy->customArtSprite_.reset();
  return copy;
}

// Entries with no name, no asset, no type or no creatable class are passed over here but stay in
// SkillEntries.
void CardData::RestoreRecordPasses() {
  // A copy: a hook may not touch the entries, but the walk must not depend on it.
  const auto entries = SkillEntries;
  for (const auto& entry : entries) {
    if (entry.soName.empty()) continue;
    auto so = ConfigLoader::FindSkillAsset(entry.soName);
    if (!so) continue;
    const std::string type = so->SkillType();
    if (type.empty()) continue;
    auto probe = engine::ClassRegistry::Create<Skill::CardSkillBase>(type);
    if (!probe) continue;
    // Init comes before the hook and gets a null first argument and its own copy of the asset. The
    // probe is dropped after this one entry.
    probe->Init(nullptr, std::make_shared<CardSkillSO>(*so));
    probe->OnRecordHolds(*this);
  }
}

// Tests the byte count first, then the header's dimensions; both limits are inclusive, so
// 2048x2048 passes and 2049x1 does not. The picture itself is not decoded here.
std::string CardData::CustomArtProblem(const std::vector<uint8_t>& png) {
  if (png.size() > MaxCustomArtBytes) return "larger than the limit";
  auto header = engine::PngHeader::Read(png);
  if (!header) return "not a PNG image";
  if (header->width > MaxCustomArtSide || header->height > MaxCustomArtSide)
    return std::to_string(header->width) + "x" + std::to_string(header->height) + " pixels is too large";
  return "";
}

// None and an empty vector both skip the check and count as no art. A refusal returns before
// anything is changed; success also drops the cached sprite, which would otherwise still show the
// old picture.
bool CardData::SetCustomArtPng(std::optional<std::vector<uint8_t>> png) {
  if (png && !png->empty()) {
    if (const std::string problem = CustomArtProblem(*png); !problem.empty()) {
      engine::Log::Warning("[CardData] Custom art of " + CardName + " refused: " + problem);
      return false;
    }
  }
  CustomArtPngData = std::move(png);
  customArtSprite_.reset();
  return true;
}

bool CardData::SetCustomArt(const engine::Texture* texture) {
  if (!texture) return SetCustomArtPng(std::nullopt);
  // Checked before encoding, so an oversized texture costs no PNG work. The byte limit can only be
  // tested on the encoded result, in SetCustomArtPng.
  if (texture->width() > static_cast<int>(MaxCustomArtSide) || texture->height() > static_cast<int>(MaxCustomArtSide)) {
    engine::Log::Warning("[CardData] Custom art of " + CardName + " refused: " + std::to_string(texture->width()) + "x" +
                         std::to_string(texture->height()) + " pixels is too large");
    return false;
  }
  auto png = texture->EncodePng();
  if (png.empty()) {
    engine::Log::Warning("[CardData] Custom art of " + CardName + " refused: the picture could not be encoded");
    return false;
  }
  return SetCustomArtPng(std::move(png));
}

// The cache is not compared with the bytes, so a change of picture has to go through
// SetCustomArtPng. A failed decode is not remembered and is tried again on the next call.
std::shared_ptr<engine::Sprite> CardData::GetCustomArtSprite() const {
  if (!HasCustomArt()) return nullptr;
  if (customArtSprite_) return customArtSprite_;
  const std::string name = CardName + "_CustomArt";
  auto texture = engine::Texture::FromPngBytes(*CustomArtPngData, name);
  if (!texture) return nullptr;
  customArtSprite_ = engine::Sprite::Create(texture, 100.0f);
  customArtSprite_->name = name;
  return customArtSprite_;
}

// Clears the record's own passes along with those of card objects; RestoreRecordPasses brings the
// former back.
void CardData::ResetBonus() {
  attackDamageCalculator.ClearPass();
  attackMultiplierCalculator.ClearPass();
  attackRangeCalculator.ClearPass();
}

}  // namespace Game::Cards
