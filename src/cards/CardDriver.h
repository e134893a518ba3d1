// A card's object on the table: on a lawn cell, in the hand, or being played.
// It is the only place where a card loses health and armour, heals, dies and
// leaves play, so every hit of every skill, buff, usage and item comes here as
// an AttackData and runs the one hurt routine. Everything that takes time runs on
// this object, so it stops when the object goes. The board, the hand and the
// floating texts live above the cards and are reached through the services
// ICardBoard, ICardHand, ICardDeck, ICardBattle and IFloatTextService.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "cards/CardEvent.h"
#include "cards/CardStateType.h"
#include "cards/ICardBoard.h"
#include "cards/view/IMergeFormulaTarget.h"
#include "cards/ICardDriver.h"
#include "cards/describe/IDescriberMessage.h"
#include "engine/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Multicast.h"
#include "framework/cmd/ICoroutineDriver.h"

namespace Game::Cards {

class ICardView;
namespace Buff {
class CardBuff;
}

class CardDriver : public engine::Behaviour,
                   public Quillmoor::Cmd::ICoroutineDriver,
                   public ICardDriver,
                   public Game::UI::IDescriberMessage,
                   public engine::ui::IPointerEnterHandler,
                   public engine::ui::IPointerExitHandler,
                   public Game::UI::IMergeFormulaTarget {
 public:
  // Rest of the death animation before the object goes.
  static constexpr float DeathAnimationSeconds = 1.3f;

  CardStateType cardStateType = CardStateType::Default;
  // The world view of this object; set by the card template.
  ICardView* CardView = nullptr;
  bool DieWithAnimation = true;
  // (old cell, new cell), raised by every write of TargetGrid.
  CardEvent<CardGrid*, CardGrid*> OnCardGridChange;

  // ICoroutineDriver
  engine::Coroutine StartDriverCoroutine(engine::Routine todo) override;
  Quillmoor::Multicast& OnDriverDestry() override;
  engine::Object* DriverObject() override { return this; }

  // ICardDriver
  Card* GetCard() const override { return card_.get(); }
  const std::shared_ptr<Card>& CardPtr() const { return card_; }
  bool IsDead() const override { return isDead_; }
  engine::Transform* Transform() override { return &transform(); }
  glm::vec3 Position() override;
  bool IsResolvingHurt() const override { return resolvingHurtCount_ > 0; }
  int ResolvingHurtCount() const { return resolvingHurtCount_; }
  // The view, the buff-change texts, then the card binds to this object.
  void Init(std::shared_ptr<Card> card) override;
  void Hurt(int damage) override;
  void Hurt(int damage, std::function<void(CardDriver*)> OnKill) override;
  // Only creatures can be hurt this way; anything else ignores the hit.
  void Hurt(std::shared_ptr<AttackData> adata) override;

  CardGrid* TargetGrid() const { return targetGrid_; }
  // Tells every cell-change listener (also when the cell is the same), then stores it.
  void SetTargetGrid(CardGrid* grid);

  // Started or awaited directly by what kills outright, without a hit.
  engine::Routine OnDeadCoroutine(CardDriverRef attacker);
  // Takes the card out of play; by the death routine and by spent usages.
  engine::Routine DestroySelf(bool withAnimation);
  void Heal(int val);
  void AddDefence(int val);
  // Puts `card` on this card's cell in its place; this object then goes.
  void ReplaceAs(std::shared_ptr<Card> card);
  void SwitchForce();
  bool IsAbleToDisplay() const;
  void ScheduleReturnToHandNextTurn(std::shared_ptr<Card> card);

  // IDescriberMessage
  std::optional<std::vector<Game::UI::DescriberMessage>> GetMessage() override;
  // Pointer: the health text shows the maximum while hovered.
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  void OnPointerEnter();
  void OnPointerExit();

  // The merge formula browser: a friendly, living creature card whose type has formulas.
  std::shared_ptr<Card> MergeFormulaCard() override { return card_; }
  bool CanOpenMergeFormula() override;
  bool CanOpenFromDetect() override { return true; }
  glm::vec3 MergeDetectWorldPosition() override;

  // The view's animator state ("Float", "Idle"), its position and its cost colour;
  // the cell uses these when it takes or lets go of the card.
  void PlayViewAnimation(const std::string& state);
  void ResetViewPos();
  void SetViewCostTextColor(const engine::Color& color);
  // Emission flash of the view: fades in, holds, fades out.
  void FlashView(const engine::Color& color, float inTime, float waitTime, float outTime);
  void ShakeView();
  void PlayViewDeathAnimation();
  engine::Transform* ViewTransform() const;

  void OnDestroy() override;

 private:
  engine::Routine HurtCoroutine(std::shared_ptr<AttackData> adata);
  void PlayHurtMoveTween(const AttackData& adata);
  void KillHurtMoveTween();
  void ShowFloatText(const std::string& content, const std::string& color);
  void PlaySound(const std::string& key, float volume);
  void OnBuffLayerChanged(Buff::CardBuff* buff, int oldLayer, int newLayer);
  void UpdateViewLayerText(Buff::CardBuff* buff, int oldLayer, int newLayer);
  void InitView();
  void LeavePiles(bool& withAnimation);

  std::shared_ptr<Card> card_;
  bool isDead_ = false;
  // Told once that the card has no usage and so cannot be played.
  mutable bool toldNoUsage_ = false;
  std::optional<Quillmoor::Multicast> onDriverDestry_;
  int resolvingHurtCount_ = 0;
  engine::tween::SequencePtr hurtMoveTween_;
  glm::vec3 hurtMoveBaseLocalPosition_{0.0f};
  bool hasHurtMoveBaseLocalPosition_ = false;
  CardGrid* targetGrid_ = nullptr;
};

}  // namespace Game::Cards
