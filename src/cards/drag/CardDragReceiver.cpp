/*
 * Drives a battle card's drag through two usages: the card's own and a merge usage made on demand.
 * OnBeginDrag stores the start position and tells the usages of the selection, OnDrag forwards the
 * cells entered and left while the card follows the pointer, and OnEndDrag picks one usage for the
 * cell under the pointer and runs it as a coroutine. A drop that finds no usage, or a usage that
 * reports failure, sends the card back to the stored start. The two usages are compared before
 * both are notified, because currentUsage may itself return the merge usage.
 */
#include "cards/drag/CardDragReceiver.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/CardUsage.h"
#include "cards/IMergeFormulaBook.h"
#include "engine/ClassRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/LayerMask.h"
#include "framework/GameManager.h"
#include "framework/Service.h"
#include "framework/audio/Audio3DManager.h"

namespace Game::Cards {

bool CardDragReceiver::IsBattleMode() const { return driver && driver->cardStateType == CardStateType::Battle; }

Usage::CardUsage* CardDragReceiver::Usage_merge() {
  if (usage_merge) return usage_merge.get();
  if (!driver || !driver->GetCard()) return nullptr;
  usage_merge = engine::ClassRegistry::Create<Usage::CardUsage>(MergeUsageClass);
  if (!usage_merge) {
    engine::Log::Error(std::string("[CardDragReceiver] No usage class ") + MergeUsageClass);
    return nullptr;
  }
  // Init receives the card the driver holds at first use; later calls return the same object
  // without passing a card again.
  usage_merge->Init(driver->GetCard(), nullptr);
  usage_merge->SetDriver(driver);
  return usage_merge.get();
}

Usage::CardUsage* CardDragReceiver::Usage_dam() const {
  Card* card = driver ? driver->GetCard() : nullptr;
  return card ? card->Usage() : nullptr;
}

Usage::CardUsage* CardDragReceiver::currentUsage() {
  Card* card = driver ? driver->GetCard() : nullptr;
  // Only a card whose skill manager is present and lacks the moveable skill takes the merge usage;
  // with no manager the card's own usage is returned.
  if (IsBattleMode() && card && card->SkillManager() &&
      !card->SkillManager()->IsContainsSkillClass(MoveableSkillClass))
    return Usage_merge();
  return Usage_dam();
}

bool CardDragReceiver::IsDraggable() {
  Card* card = driver ? driver->GetCard() : nullptr;
  return card && !card->cardData->IsEnemy && IsBattleMode();
}

void CardDragReceiver::OnBeginDrag() {
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayRandomAtPosition(BeginSound, transform().position(), 1.0f, 1.0f);
  StoreBeginTransform();
  // A cell hovered in an earlier drag must not become this drop's target.
  detector.currentHitCollider.Reset();
  Usage::CardUsage* current = currentUsage();
  if (current) current->OnEnterSelect();
  // Partners are marked even while the card is being moved.
  Usage::CardUsage* merge = Usage_merge();
  if (merge && merge != current) merge->OnEnterSelect();
}

void CardDragReceiver::OnDrag() {
  detector.RaycastHoverDetect(
      engine::LayerMask::GetMask({GridLayer}), [this](engine::GameObject* o) { HandleGridEnter(o); },
      [this](engine::GameObject* o) { HandleGridExit(o); });
  FollowPointer(animationStrength);
  if (Usage::CardUsage* current = currentUsage()) current->OnSelectUpdate();
}

void CardDragReceiver::OnEndDrag() {
  // Read before the drop runs, so the OnExit below reaches the usage that was current at release.
  Usage::CardUsage* current = currentUsage();
  engine::BoxCollider* hit = detector.GetCurrentHit();
  ICardBoard* board = Quillmoor::Service<ICardBoard>::Get();
  CardGrid* cell = hit && board ? board->GridOf(*hit->gameObject()) : nullptr;
  Usage::CardUsage* usage = cell ? ResolveUsageAtTargetGrid(cell) : nullptr;
  auto* host = Quillmoor::GameManager::Instance();
  if (usage && host) {
    // The merge destroys this object; the routine runs on the game manager, and
    // the callback only reaches this receiver while it still lives.
    engine::Ref<CardDragReceiver> self(this);
    auto onEnd = [self](bool success) {
      if (CardDragReceiver* receiver = self.Get()) receiver->OnUsageExecuteOver(success);
    };
    host->StartCoroutine(usage->ExecuteAtTargetGrid(cell, onEnd));
  } else {
    ReturnToBeginTransform();
  }
  // Both paths end the selection here without waiting for onEnd. The next line reads the member
  // instead of calling Usage_merge(), which could create a usage just to exit it.
  if (current) current->OnExit();
  if (usage_merge && usage_merge.get() != current) usage_merge->OnExit();
}

void CardDragReceiver::HandleGridEnter(engine::GameObject* object) {
  Usage::CardUsage* current = currentUsage();
  if (current) current->OnGridEnter(object);
  Usage::CardUsage* merge = Usage_merge();
  if (merge && merge != current) merge->OnGridEnter(object);
}

void CardDragReceiver::HandleGridExit(engine::GameObject* object) {
  Usage::CardUsage* current = currentUsage();
  if (current) current->OnGridExit(object);
  Usage::CardUsage* merge = Usage_merge();
  if (merge && merge != current) merge->OnGridExit(object);
}

namespace {

bool MergesWith(Card* onCell, Card* dropped) {
  const IMergeFormulaBook* book = Quillmoor::Service<IMergeFormulaBook>::Get();
  return book && book->IsMergeable(onCell, dropped);
}

}  // namespace

Usage::CardUsage* CardDragReceiver::ResolveUsageAtTargetGrid(CardGrid* cell) {
  ICardBoard* board = Quillmoor::Service<ICardBoard>::Get();
  CardDriver* onCell = cell && board ? board->GetCardDriver(*cell) : nullptr;
  Card* dragged = driver ? driver->GetCard() : nullptr;
  // This check matters for a card with the moveable skill: over a partner it merges instead of
  // being played through its own usage. If the merge usage cannot be made, the choice falls back
  // to currentUsage.
  if (IsBattleMode() && onCell && onCell->GetCard() && MergesWith(onCell->GetCard(), dragged))
    if (Usage::CardUsage* merge = Usage_merge()) return merge;
  return currentUsage();
}

void CardDragReceiver::OnUsageExecuteOver(bool IsSuccess) {
  if (!IsSuccess) ReturnToBeginTransform();
}

void CardDragReceiver::OnDestroy() {
  // Covers a receiver destroyed in mid-drag, before OnEndDrag. After a finished drag this is a
  // further OnExit call, so the merge usage has to accept repeats.
  if (usage_merge) usage_merge->OnExit();
}

}  // namespace Game::Cards
