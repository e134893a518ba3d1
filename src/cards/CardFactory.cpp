/*
 * Turns definitions into records and records into cards. Every way of making a card ends in the
 * CreateCard overload that takes a record, which checks the definition, resets the stats and calls
 * Init. New records pass through MakeRecord first, while a copy brings a cloned record and skips
 * that step.
 */
#include "cards/CardFactory.h"

#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardSkillBase.h"
#include "cards/config/ConfigLoader.h"
#include "cards/state/FriendlyPlantStatModifier.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"

namespace Game::Cards {

// Gives none both for an unknown type and while the definitions are not loaded yet.
std::shared_ptr<const CardConfig> CardFactory::GetCardConfig(CardType type) {
  if (!ConfigLoader::CardConfigsDic) return nullptr;
  const auto* found = ConfigLoader::CardConfigsDic->Find(type);
  return found ? *found : nullptr;
}

std::shared_ptr<CardData> CardFactory::CreateCardData(CardType type) {
  auto config = GetCardConfig(type);
  return config ? CreateCardDataFromConfig(config.get()) : nullptr;
}

namespace {

// A fresh record holds the stored-number effects of the skills its configuration lists.
std::shared_ptr<CardData> MakeRecord(const CardConfig& config, bool isEnemy) {
  auto data = std::make_shared<CardData>(config);
  // Set before the friendly creature modifier at the end, which is given nothing but the record.
  data->IsEnemy = isEnemy;
  for (const auto& so : config.GetInitialSkill()) {
    if (!so) continue;
    auto probe = engine::ClassRegistry::Create<Skill::CardSkillBase>(so->SkillType());
    if (!probe) continue;
    // The probe is a throwaway skill with no card, working on its own copy of the definition, so
    // OnRecordMade must manage with the record alone.
    probe->Init(nullptr, std::make_shared<CardSkillSO>(*so));
    probe->OnRecordMade(*data);
  }
  data->RestoreRecordPasses();
  Game::ITEM::FriendlyPlantStatModifier::ApplyIfFriendlyCreature(data.get());
  return data;
}

}  // namespace

std::shared_ptr<CardData> CardFactory::CreateCardDataFromConfig(const CardConfig* config) {
  if (!config) return nullptr;
  return MakeRecord(*config, false);
}

std::shared_ptr<Card> CardFactory::CreateCard(std::shared_ptr<CardData> data) {
  if (!data) return nullptr;
  // Holds for the CardConfig overload too: a definition whose type is not in the dictionary gives
  // no card.
  if (!GetCardConfig(data->CardType)) {
    engine::Log::Error("[CardFactory] No card config for " + Quillmoor::EnumToString(data->CardType) + " (" +
                       data->CardName + "); the card is not created");
    return nullptr;
  }
  auto card = std::make_shared<Card>(std::move(data));
  // Reset comes before Init, so nothing Init does to health or armour is overwritten. It also
  // means a copy of a card at 3 health starts at its record's maximum.
  ResetCard(*card);
  card->Init();
  return card;
}

std::shared_ptr<Card> CardFactory::CreateCard(const CardConfig& data, bool isEnemy) {
  return CreateCard(MakeRecord(data, isEnemy));
}

std::shared_ptr<Card> CardFactory::CreateCard(CardType cardType, bool isEnemy) {
  auto config = GetCardConfig(cardType);
  if (!config) {
    engine::Log::Error("[CardFactory] No card config for " + Quillmoor::EnumToString(cardType));
    return nullptr;
  }
  return CreateCard(*config, isEnemy);
}

void CardFactory::ResetCard(Card& card) {
  card.cardData->SetHealth(card.cardData->MaxHealth);
  if (auto config = card.Config()) card.cardData->SetDefence(config->StartArmor);
}

std::shared_ptr<Card> CardFactory::CopyCard(const Card& card) {
  auto clone = card.cardData->Clone();
  return CreateCard(std::move(clone));
}

}  // namespace Game::Cards
