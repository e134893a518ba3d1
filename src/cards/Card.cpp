/*
 * Builds a card's run-time parts from its record and its config, and keeps usage, skills and skill
 * manager in step with the driver that shows the card. Init has to run before SetDriver: binding
 * skips parts that do not exist yet, so an earlier call would only store the pointer.
 */
#include "cards/Card.h"

#include "cards/CardConfig.h"
#include "cards/CardDescriber.h"
#include "cards/CardSkillBase.h"
#include "cards/CardSkillManager.h"
#include "cards/CardUsage.h"
#include "cards/config/ConfigLoader.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"

namespace Game::Cards {

Card::Card(std::shared_ptr<CardData> data) : cardData(std::move(data)) {}

Card::~Card() {
  // Members are destroyed in reverse order, so onDead_ and onHurt_ go before skillManager_;
  // releasing here lets skills detach while both events still exist.
  if (skillManager_) skillManager_->ReleaseAll();
}

std::shared_ptr<const CardConfig> Card::Config() const {
  if (!ConfigLoader::CardConfigsDic) return nullptr;
  const auto* found = ConfigLoader::CardConfigsDic->Find(cardData->CardType);
  return found ? *found : nullptr;
}

bool Card::IsBoss() const {
  auto config = Config();
  return config && config->IsBoss;
}

void Card::Init() {
  // A type without a config gets no usage, but still its skill manager and describer.
  if (auto config = Config()) CreateUsageInstance(*config);
  skillManager_ = std::make_unique<Buff::CardSkillManager>(this);
  skillManager_->InitSkill();
  describer_ = std::make_unique<CardDescriber>(this);
}

void Card::CreateUsageInstance(const CardConfig& config) {
  if (!config.cardUsageConfig) return;
  const std::string className = std::string(CardUsageSO::UsageNamespace) + config.cardUsageConfig->ScriptObject;
  auto usage = engine::ClassRegistry::Create<Usage::CardUsage>(className);
  if (!usage) {
    // The card still works without one; it just cannot be played from the hand.
    engine::Log::Warning("[Card] No usage class " + className + " for " + cardData->CardName + "; the card has no usage");
    return;
  }
  // The card's own copy, so write-backs never reach the registry's asset.
  auto clone = std::make_shared<CardUsageSO>(*config.cardUsageConfig);
  clone->name = config.cardUsageConfig->name;
  // Stored only after its Init, so Card::Usage() still gives null while that runs.
  usage->Init(this, std::move(clone));
  usage_ = std::move(usage);
}

void Card::SetDriver(CardDriver* driver) {
  if (!driver) {
    engine::Log::Info("Driver is null");
    return;
  }
  // This leaves driver_ null until the new one is stored below, so a skill's OnDriverBind must use
  // its argument, not GetDriver(). Setting the same driver again unbinds and rebinds every skill.
  UnBindDriver(driver_);
  if (usage_) usage_->SetDriver(driver);
  if (skillManager_)
    for (const auto& skill : skillManager_->GetSkillList()) skill->OnDriverBind(driver);
  driver_ = driver;
  if (skillManager_) skillManager_->SetCardDriver(driver);
}

void Card::UnBindDriver(CardDriver* driverToUnbind) {
  // A late call from an earlier driver must not cut the card off from its present one.
  if (!driverToUnbind || driverToUnbind != driver_) return;
  if (skillManager_)
    for (const auto& skill : skillManager_->GetSkillList()) skill->OnDriverDisBind(driver_);
  // Cleared after the loop, so GetDriver() still answers while skills unbind.
  driver_ = nullptr;
  if (skillManager_) skillManager_->SetCardDriver(nullptr);
}

}  // namespace Game::Cards
