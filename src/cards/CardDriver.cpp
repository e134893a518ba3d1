/*
 * Ties a scene object to a runtime card and carries what happens to the card out to its view,
 * float texts, sounds and events. Init makes the connection and OnDestroy takes it apart again; in
 * between, healing and armour go through the record's clamping setters and are then announced.
 * Damage is handed to a coroutine as AttackData. Board, battle, float text and formula services
 * are looked up at each use, and every use allows for one being absent.
 */
#include "cards/CardDriver.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDescriber.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "cards/CardUtils.h"
#include "cards/ICardPlayServices.h"
#include "cards/IFloatTextService.h"
#include "cards/IMergeFormulaBook.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "framework/Service.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards {

engine::Coroutine CardDriver::StartDriverCoroutine(engine::Routine todo) { return StartCoroutine(std::move(todo)); }

// Created on first request; OnDestroy invokes it only if someone has asked for it.
Quillmoor::Multicast& CardDriver::OnDriverDestry() {
  if (!onDriverDestry_) onDriverDestry_.emplace();
  return *onDriverDestry_;
}

glm::vec3 CardDriver::Position() { return transform().position(); }

// A null card is logged and leaves any earlier binding as it was. The card is told of its driver
// last, once the view and the buff listeners are in place.
void CardDriver::Init(std::shared_ptr<Card> card) {
  if (!card) {
    engine::Log::Error("[CardDriver] Init without a card");
    return;
  }
  card_ = std::move(card);
  InitView();
  // Read after InitView, so this is the resting place of the view just set up. Hurt pushes start
  // from it and return to it.
  if (engine::Transform* view = ViewTransform()) {
    hurtMoveBaseLocalPosition_ = view->localPosition();
    hasHurtMoveBaseLocalPosition_ = true;
  }
  if (auto* manager = card_->SkillManager()) {
    // Whatever a previous object of this card left behind must not hear this one's buffs.
    manager->OnBuffLayerChange.RemoveAllListeners();
    manager->OnBuffLayerChange.AddListener(Quillmoor::Bind<&CardDriver::UpdateViewLayerText>(this));
    manager->OnBuffLayerChange.AddListener(Quillmoor::Bind<&CardDriver::OnBuffLayerChanged>(this));
  }
  card_->SetDriver(this);
}

// Wraps the bare number in fresh attack data, whose other fields keep their defaults, so this form
// runs through the same coroutine as the others.
void CardDriver::Hurt(int damage) {
  auto adata = std::make_shared<AttackData>();
  adata->Damage = damage;
  StartCoroutine(HurtCoroutine(std::move(adata)));
}

// The callback travels inside the attack data; it is not called here.
void CardDriver::Hurt(int damage, std::function<void(CardDriver*)> OnKill) {
  auto adata = std::make_shared<AttackData>();
  adata->Damage = damage;
  adata->OnKill = std::move(OnKill);
  StartCoroutine(HurtCoroutine(std::move(adata)));
}

// Missing attack data, a missing card or a card that is not a creature ends the call without
// starting the coroutine.
void CardDriver::Hurt(std::shared_ptr<AttackData> adata) {
  if (!adata || !card_ || card_->cardData->CardClass != CardClass::Creature) return;
  StartCoroutine(HurtCoroutine(std::move(adata)));
}

// Listeners run before the field changes, so a listener that asks the driver for its cell still
// gets the old one. The event also fires when both cells are the same.
void CardDriver::SetTargetGrid(CardGrid* grid) {
  CardGrid* old = targetGrid_;
  OnCardGridChange.Invoke(old, grid);
  targetGrid_ = grid;
}

// Works out the real gain by reading the health back after the clamp. At 8 of 10, a heal of 5
// gives a gain of 2 and an overheal of 3. At full health the event still goes out with a gain of 0
// but no text appears; a zero or negative heal does neither.
void CardDriver::Heal(int val) {
  if (!card_) return;
  CardData& data = *card_->cardData;
  const int amount = std::max(val, 0);
  const int before = data.Health();
  data.SetHealth(before + amount);
  // The floor matters when health stood above the maximum after the cap was lifted: the setter may
  // then lower it, and that must not be reported as a negative gain.
  const int gained = std::max(data.Health() - before, 0);
  const int overheal = std::max(amount - gained, 0);
  if (gained == 0 && overheal == 0) return;
  Events::GameEvent::GameEventMessage::OnCardHealed message;
  message.targetCard = card_.get();
  message.targetDriver = this;
  message.healValue = gained;
  message.overhealValue = overheal;
  Quillmoor::Event::EventMgr::Trigger<Events::GameEvent::GameEventMessage::OnCardHealed>(&message);
  // The text shows what was asked for, so a big heal reads as big even when capped.
  if (gained > 0) ShowFloatText("HP: " + std::to_string(amount), CardUtils::GetHealFloatTextColor());
}

// Zero or negative amounts change nothing and stay silent. The text shows the amount asked for,
// even when the setter's limit cuts it: 990 plus 20 stores 999 and shows 20.
void CardDriver::AddDefence(int val) {
  if (!card_) return;
  const int amount = std::max(val, 0);
  card_->cardData->SetDefence(card_->cardData->Defence() + amount);
  if (val <= 0) return;
  ShowFloatText("DF:" + std::to_string(amount), CardUtils::GetDefenceFloatTextColor());
  PlaySound("sheildUp", 0.8f);
}

void CardDriver::ReplaceAs(std::shared_ptr<Card> card) {
  ICardBoard* board = Quillmoor::Service<ICardBoard>::Get();
  if (!card || !targetGrid_ || !board) {
    // Only a card standing on a cell can be replaced; anything else keeps this object.
    engine::Log::Warning("[CardDriver] ReplaceAs needs a new card and a card standing on a cell");
    return;
  }
  CardGrid* grid = targetGrid_;
  // Row and column are read while this card still holds the cell; the cell is then emptied before
  // the new card is created on it. The new card's side comes from its own record, not from the
  // card it replaces.
  const int row = board->Row(*grid);
  const int col = board->Col(*grid);
  board->RemoveCard(*grid);
  CardDriver* replaced = CardFactory::CreateCardAtGrid(card, row, col, card->cardData->IsEnemy,
                                                       Events::GameEvent::OnCardDisplayPlacementType::Fusion);
  if (replaced) replaced->FlashView(engine::Color(1, 1, 1, 1), 0.1f, 0.2f, 0.2f);
  engine::Destroy(gameObject());
}

// The flip is made on the card's record, and the view is set up again afterwards so that it is
// built with the new side.
void CardDriver::SwitchForce() {
  if (!card_) return;
  card_->cardData->IsEnemy = !card_->cardData->IsEnemy;
  InitView();
}

bool CardDriver::IsAbleToDisplay() const {
  if (!card_ || cardStateType != CardStateType::InHand) return false;
  // A card without a usage (an enemy that joined the piles without one) has no
  // way to be played.
  if (!card_->Usage()) {
    // Warns once per driver, as a repeated query would otherwise fill the log.
    if (!toldNoUsage_)
      engine::Log::Warning("[CardDriver] " + card_->cardData->CardName + " has no usage and cannot be played");
    toldNoUsage_ = true;
    return false;
  }
  // Without a battle service the card counts as not playable.
  ICardBattle* battle = Quillmoor::Service<ICardBattle>::Get();
  return battle && battle->IsSunCountEnough(card_->cardData->SunCost);
}

std::optional<std::vector<Game::UI::DescriberMessage>> CardDriver::GetMessage() {
  if (!card_ || !card_->describer()) return std::nullopt;
  return card_->describer()->GetDescriberMessage();
}

void CardDriver::OnPointerEnter(engine::ui::PointerEventData&) { OnPointerEnter(); }
void CardDriver::OnPointerExit(engine::ui::PointerEventData&) { OnPointerExit(); }

// Only a living, friendly creature whose type has a formula qualifies; without a formula book the
// answer is no.
bool CardDriver::CanOpenMergeFormula() {
  if (!card_ || isDead_) return false;
  const CardData& data = *card_->cardData;
  if (data.CardClass != CardClass::Creature || data.IsEnemy) return false;
  IMergeFormulaBook* book = Quillmoor::Service<IMergeFormulaBook>::Get();
  return book && book->HasFormula(data.CardType);
}

// Prefers the view, which can stand away from the root transform, for instance during a hurt push.
glm::vec3 CardDriver::MergeDetectWorldPosition() {
  if (engine::Transform* view = ViewTransform()) return view->position();
  return transform().position();
}

void CardDriver::ShowFloatText(const std::string& content, const std::string& color) {
  if (IFloatTextService* service = Quillmoor::Service<IFloatTextService>::Get())
    service->DisplaySingleText(&transform(), content, color, FloatTextAnim::TextUp);
}

void CardDriver::PlaySound(const std::string& key, float volume) {
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance()) audio->PlayAtPosition(key, Position(), volume, 1.0f);
}

// Layers 3 to 1 give -2 and a falling text, 1 to 3 give +2 and a rising one; a delta of 0 counts
// as falling.
void CardDriver::OnBuffLayerChanged(Buff::CardBuff* buff, int oldLayer, int newLayer) {
  const int delta = newLayer - oldLayer;
  if (IFloatTextService* service = Quillmoor::Service<IFloatTextService>::Get())
    service->DisplayBuffDelta(&transform(), buff, delta, delta <= 0 ? FloatTextAnim::TextDown : FloatTextAnim::TextUp);
}

void CardDriver::PlayHurtMoveTween(const AttackData& adata) {
  engine::Transform* view = ViewTransform();
  if (!view) return;
  // Covers a view that was not there yet when Init ran.
  if (!hasHurtMoveBaseLocalPosition_) {
    hurtMoveBaseLocalPosition_ = view->localPosition();
    hasHurtMoveBaseLocalPosition_ = true;
  }
  // A hit during a running push ends that push and starts again from rest, not from a half-pushed
  // position.
  KillHurtMoveTween();
  view->SetLocalPosition(hurtMoveBaseLocalPosition_);
  // Enemies are pushed towards positive local z, others towards negative: a KnockForce of 0.5
  // moves an enemy's view by +0.5 and back.
  const float sign = card_ && card_->cardData->IsEnemy ? 1.0f : -1.0f;
  const glm::vec3 rest = hurtMoveBaseLocalPosition_;
  const glm::vec3 pushed = rest + glm::vec3(0, 0, 1) * adata.KnockForce * sign;
  auto sequence = engine::tween::MakeSequence();
  sequence->Append(engine::tween::LocalMoveTo(*view, pushed, 0.1f));
  sequence->Append(engine::tween::LocalMoveTo(*view, rest, 0.2f));
  engine::Ref<CardDriver> self(this);
  engine::tween::Sequence* raw = sequence.get();
  // An interrupted push also ends at rest. The callbacks check the driver reference first, since
  // they may run when the object is gone.
  sequence->OnKill([self, rest] {
    if (self && self->ViewTransform()) self->ViewTransform()->SetLocalPosition(rest);
  });
  // The raw pointer is only compared, never followed: a finished sequence clears the member only
  // while it is still the current one.
  sequence->OnComplete([self, raw] {
    if (self && self->hurtMoveTween_.get() == raw) self->hurtMoveTween_.reset();
  });
  hurtMoveTween_ = std::move(sequence);
}

void CardDriver::KillHurtMoveTween() {
  if (!hurtMoveTween_) return;
  // Moved out before Kill, so a callback run by Kill finds the member already empty.
  auto running = std::move(hurtMoveTween_);
  running->Kill();
}

// The tween is ended first, while the view can still be put back, and listeners are told while the
// card is still bound.
void CardDriver::OnDestroy() {
  KillHurtMoveTween();
  if (onDriverDestry_) onDriverDestry_->Invoke();
  if (!card_) return;
  if (auto* manager = card_->SkillManager()) {
    // Both listeners go before the buffs do, so clearing the buffs does not raise float texts or
    // view updates on an object being destroyed.
    manager->OnBuffLayerChange.RemoveListener(Quillmoor::Bind<&CardDriver::UpdateViewLayerText>(this));
    manager->OnBuffLayerChange.RemoveListener(Quillmoor::Bind<&CardDriver::OnBuffLayerChanged>(this));
    manager->RemoveAllBuff();
  }
  card_->UnBindDriver(this);
  if (targetGrid_)
    if (ICardBoard* board = Quillmoor::Service<ICardBoard>::Get()) board->RemoveCard(*targetGrid_);
}

}  // namespace Game::Cards
