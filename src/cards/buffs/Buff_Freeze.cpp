/*
 * Makes its card lose its turn and take more damage from skill attacks until its layers are gone.
 * Execute breaks off the turn and sets ShouldRemoveBuff, which lets RemoveBuff start counting
 * layers down at battle end. The listeners follow add and remove, while the ice effect follows the
 * driver.
 */
#include "cards/buffs/Buff_Freeze.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/EventDefine_Dialog.h"
#include "cards/IFloatTextService.h"
#include "cards/buffs/ShieldEffect.h"
#include "cards/view/ICardView.h"
#include "framework/Service.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"

namespace Game::Cards::Buff {

using Quillmoor::Event::EventMgrCoroutine;

engine::Routine Buff_Freeze::Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) {
  engine::Ref<CardDriver> self(driver);
  if (self)
    if (IFloatTextService* texts = Quillmoor::Service<IFloatTextService>::Get())
      texts->DisplaySingleText(&self->transform(), FrozenText, FrozenColor, FloatTextAnim::TextUp);
  if (context) context->ShouldBreak = true;
  // A freeze added after its card has acted keeps its layer through that phase's end, because this
  // is still false. The next action is then skipped, and the layer goes at the end of that phase.
  ShouldRemoveBuff = true;
  if (self && self->CardView) self->CardView->Flash(std::string(FrozenColor), 0.1f, 0.2f, 0.2f);
  co_await engine::WaitSeconds{0.4f};
}

void Buff_Freeze::OnAdd() {
  SetIsDebuff(true);
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(Quillmoor::Bind<&Buff_Freeze::RemoveBuff>(this),
                                                                         0);
  if (card) card->OnHurt().AddListener(Quillmoor::Bind<&Buff_Freeze::BeforeHurt>(this), HurtListenerPriority);
}

void Buff_Freeze::OnRemove() {
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>(
      Quillmoor::Bind<&Buff_Freeze::RemoveBuff>(this));
  if (card) card->OnHurt().RemoveListener(Quillmoor::Bind<&Buff_Freeze::BeforeHurt>(this));
}

void Buff_Freeze::OnDriverBind(CardDriver* driver) {
  effect = ShieldEffect::Create(EffectPath, driver);
  // Announces the freeze on each driver bind, not on each added layer.
  EventDefine_Dialog::SceneBattle::OnCardFrozen frozen;
  frozen.CardDriver = driver;
  Quillmoor::Event::EventMgr::Trigger<EventDefine_Dialog::SceneBattle::OnCardFrozen>(frozen);
}

void Buff_Freeze::OnDriverDisBind(CardDriver*) { ShieldEffect::Destroy(effect); }

engine::Routine Buff_Freeze::BeforeHurt(std::shared_ptr<AttackData> data, CardDriver*) {
  // A skill hit of 6 becomes 12; other attack types pass unchanged.
  if (data && data->attackType == AttackType::Skill) data->Damage *= 2;
  return {};
}

engine::Routine Buff_Freeze::RemoveBuff(EventDefine_Game::OnBattleEndCoroutine*) {
  // The flag stays set once raised, so 3 layers last for three phase ends counted from the first
  // skipped action.
  if (!ShouldRemoveBuff) return {};
  SetLayer(Layer() - 1);
  if (Layer() <= 0 && manager) manager->RemoveSkill<Buff_Freeze>();
  return {};
}

}  // namespace Game::Cards::Buff
