// The hurt routine: the fixed order in which one hit becomes lost armour and
// health, the messages and hooks that follow it, its effects, and the death it
// may lead to. Several may run on one card at once; they meet only at awaits.
#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/CardUtils.h"
#include "cards/EventDefine_Dialog.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards {
namespace {

using Quillmoor::Event::EventMgr;
using Msg = Events::GameEvent::GameEventMessage;

// Holds one count of the driver's running hurts for as long as the routine's
// frame lives, so the count comes back down however the routine ends: finished,
// stopped with its object, or broken off by a failing listener.
class HurtCount {
 public:
  HurtCount(engine::Ref<CardDriver> driver, int& count) : driver_(std::move(driver)), count_(count) { ++count_; }
  ~HurtCount() {
    if (driver_ && count_ > 0) --count_;
  }
  HurtCount(const HurtCount&) = delete;
  HurtCount& operator=(const HurtCount&) = delete;

 private:
  engine::Ref<CardDriver> driver_;
  int& count_;
};

std::string SizedNumber(int value) { return "<size=150%>" + std::to_string(value) + "</size>"; }

}  // namespace

engine::Routine CardDriver::HurtCoroutine(std::shared_ptr<AttackData> adata) {
  HurtCount counted(engine::Ref<CardDriver>(this), resolvingHurtCount_);
  std::shared_ptr<Card> card = card_;  // kept alive for the whole hit
  if (!card || !adata) co_return;
  CardData& data = *card->cardData;

  co_await card->OnHurt().Invoke(adata, this);

  Msg::OnCardIncomingDamageModify incoming;
  incoming.targetCard = card.get();
  incoming.targetDriver = this;
  incoming.attackData = adata.get();
  incoming.incomingDamage = adata->Damage;
  EventMgr::Trigger<Msg::OnCardIncomingDamageModify>(&incoming);

  int finalDamage = std::max(incoming.incomingDamage, 0);
  int armorAbsorbed = 0;
  if (!adata->IgnoreArmor) {
    armorAbsorbed = std::min(data.Defence(), finalDamage);
    data.SetDefence(data.Defence() - armorAbsorbed);
    finalDamage -= armorAbsorbed;
  }
  if (finalDamage > 0) {
    data.SetHealth(data.Health() - finalDamage);
    if (card->IsBoss()) {
      EventDefine_Dialog::SceneBattle::OnBossHurt bossHurt;
      bossHurt.bossCardDriver = this;
      bossHurt.HurtValue = finalDamage;
      bossHurt.RestValue = data.Health();
      EventMgr::Trigger<EventDefine_Dialog::SceneBattle::OnBossHurt>(bossHurt);
    }
  }
  adata->FinalDamage = finalDamage;

  if (auto* manager = card->SkillManager())
    for (const auto& skill : manager->GetSkillList()) co_await skill->OnAfterHurt(adata, this);

  Msg::OnCardHurtResolved resolved;
  resolved.targetCard = card.get();
  resolved.targetDriver = this;
  resolved.attackData = adata.get();
  EventMgr::Trigger<Msg::OnCardHurtResolved>(&resolved);

  FlashView(engine::Color(0.7f, 0.7f, 0.7f, 0.7f), 0.1f, 0.2f, 0.2f);
  ShakeView();
  PlayHurtMoveTween(*adata);

  if (armorAbsorbed > 0) {
    ShowFloatText(SizedNumber(armorAbsorbed), CardUtils::GetShieldDamageFloatTextColor());
    auto config = card->Config();
    const std::string sound =
        config && !config->ArmorHitSoundOverrideID.empty() ? config->ArmorHitSoundOverrideID : "sheildHit";
    PlaySound(sound, 0.7f);
  }
  if (finalDamage > 0) ShowFloatText(SizedNumber(finalDamage), CardUtils::GetHealthDamageFloatTextColor());

  if (data.Health() == 0 && !isDead_) {
    if (adata->OnKill) adata->OnKill(this);
    co_await OnDeadCoroutine(adata->attacker);
  }
}

}  // namespace Game::Cards
