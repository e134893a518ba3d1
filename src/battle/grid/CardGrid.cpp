/*
 * Runs one cell: puts a card down, takes it away, and tells the marks and the rest of the game.
 * SetCard starts SetCardCouroutine, which empties the cell, informs the marks, frees the card's
 * former cell, moves the card and announces it after a short wait. RemoveCard serves both for this
 * cell's old card and for the former cell. Since the routine suspends, it checks its card handle
 * again after each wait.
 */
#include "battle/grid/CardGrid.h"

#include <cmath>

#include "battle/grid/GridCoverView.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/EventDefine_Dialog.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Scene::Battle {

using Game::Cards::CardStateType;
using Quillmoor::Event::EventMgr;

void CardGrid::Awake() {
  if (outline) outlineAnimator = outline->gameObject()->GetComponent<engine::anim::Animator>();
  EventMgr::AddListener<EventDefine_Game::OnBattleInit>(Quillmoor::Bind<&CardGrid::HandleBattleInit>(this), 0);
}

void CardGrid::OnDestroy() {
  EventMgr::RemoveListener<EventDefine_Game::OnBattleInit>(Quillmoor::Bind<&CardGrid::HandleBattleInit>(this));
  // A card outliving its cell (the scene is torn down cell first) must not keep
  // pointing at it.
  if (CardDriver* card = CurrentCard.Get())
    if (card->TargetGrid() == this) card->SetTargetGrid(nullptr);
  CurrentCard.Reset();
}

// The flag is static, so one reset counts for the whole board; the other cells merely repeat it.
void CardGrid::HandleBattleInit(EventDefine_Game::OnBattleInit*) { hasTriggeredGraffitiDialogThisBattle = false; }

void CardGrid::SetCard(CardDriver* cardDriver, bool IsImmediately, bool triggerOnCardDisplayEvent,
                       PlacementType placementType) {
  StartCoroutine(SetCardCouroutine(cardDriver, IsImmediately, triggerOnCardDisplayEvent, placementType));
}

engine::Routine CardGrid::SetCardCouroutine(CardDriver* cardDriver, bool IsImmediately, bool triggerOnCardDisplayEvent,
                                            PlacementType placementType) {
  engine::Ref<CardDriver> card(cardDriver);
  if (!card) co_return;
  // If the card already stands here, this also clears its TargetGrid, so the search for a previous
  // cell below finds none and does not remove it again.
  RemoveCard();
  // The marks are told before CurrentCard is set, so their callbacks still find the cell empty.
  OnCardChange(nullptr, card.Get());
  CurrentCard = card;
  // Has to run before the card is bound here: RemoveCard sets its state to Default and its
  // TargetGrid to null, and both are given their new values further down.
  if (CardGrid* previous = card->TargetGrid()) previous->RemoveCard();

  // Leaving the former cell may just have started "Idle", so "Float" follows a frame later. During
  // that frame CurrentCard already holds the card, while its TargetGrid is not yet this cell.
  if (IsWaterEffectEnabled) {
    co_await engine::NextFrame{};
    if (!card) co_return;
    card->PlayViewAnimation("Float");
  }
  card->ResetViewPos();

  engine::Transform& moved = card->transform();
  const glm::vec3 target = transform().position();
  const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
  // Both branches animate. With the flag set, the card starts tilted just above the cell and
  // bounces down in 0.4 s; otherwise it glides from where it is in 0.2 s.
  if (IsImmediately) {
    // A tween left over from an earlier move would fight the start pose set next.
    engine::tween::Tweens::Kill(&moved);
    moved.SetEulerAngles(glm::vec3(-35.0f, 0.0f, 10.0f));
    moved.SetPosition(target + transform().up() * DropHeight);
    engine::tween::RotateTo(moved, upright, 0.3f);
    engine::tween::MoveTo(moved, target, 0.4f)->SetEase(engine::tween::Ease::OutBounce);
  } else {
    engine::tween::RotateTo(moved, upright, 0.2f);
    engine::tween::MoveTo(moved, target, 0.2f)->SetEase(engine::tween::Ease::InOutCirc);
  }
  card->cardStateType = CardStateType::Battle;
  card->SetViewCostTextColor(engine::Color(1, 1, 1, 1));
  card->SetTargetGrid(this);

  // The glide is about over by now, while the bounce is still running.
  co_await engine::WaitSeconds{0.2f};
  if (!card || !card->GetCard()) co_return;
  Game::Cards::Card* shown = card->GetCard();
  if (!triggerOnCardDisplayEvent || shown->cardData->IsEnemy) co_return;
  Events::GameEvent::GameEventMessage::OnCardDisplay display;
  display.targetCard = shown;
  display.placementType = placementType;
  EventMgr::Trigger<Events::GameEvent::GameEventMessage::OnCardDisplay>(&display);
  if (shown->cardData->HasCustomArt()) {
    // Read before it is set, so only the first such card since the last reset is reported as
    // first, whichever cell it lands on.
    const bool first = !hasTriggeredGraffitiDialogThisBattle;
    hasTriggeredGraffitiDialogThisBattle = true;
    EventDefine_Dialog::SceneBattle::OnPlayerGraffitiCardDisplay graffiti;
    graffiti.targetCard = shown;
    graffiti.IsFirstGraffitiCardThisBattle = first;
    EventMgr::Trigger<EventDefine_Dialog::SceneBattle::OnPlayerGraffitiCardDisplay>(graffiti);
  }
}

void CardGrid::RemoveCard() {
  CardDriver* card = CurrentCard.Get();
  // The card may have been destroyed while standing here; the stale handle is dropped and no mark
  // is called.
  if (!card) {
    CurrentCard.Reset();
    return;
  }
  card->PlayViewAnimation("Idle");
  card->cardStateType = CardStateType::Default;
  card->SetTargetGrid(nullptr);
  // The marks hear of the removal while CurrentCard still holds the card, but its TargetGrid is
  // already null.
  OnCardChange(card, nullptr);
  CurrentCard.Reset();
}

void CardGrid::OnCardChange(CardDriver* oldCard, CardDriver* newCard) {
  // A snapshot: a mark's callback may add or remove marks.
  const auto marks = CardMarks;
  if (oldCard)
    for (const auto& [name, mark] : marks)
      if (mark.OnCardRemove) mark.OnCardRemove(oldCard);
  if (newCard)
    for (const auto& [name, mark] : marks)
      if (mark.OnCardAdd) mark.OnCardAdd(newCard);
}

// Names are unique: a second mark under a name in use is dropped with its callbacks. A card
// already standing here gets OnAdd at once, so a mark may come after the card.
void CardGrid::AddGridMark(const std::string& markName, MarkAction OnAdd, MarkAction OnRemove) {
  for (const auto& entry : CardMarks)
    if (entry.first == markName) return;
  if (CardDriver* card = CurrentCard.Get())
    if (OnAdd) OnAdd(card);
  CardMarks.emplace_back(markName, GridMark{std::move(OnAdd), std::move(OnRemove)});
}

void CardGrid::RemoveGridMark(const std::string& markName) {
  for (auto it = CardMarks.begin(); it != CardMarks.end(); ++it) {
    if (it->first != markName) continue;
    // Moved out and erased before its callback runs, so a callback that changes the marks cannot
    // invalidate the iterator.
    GridMark mark = std::move(it->second);
    CardMarks.erase(it);
    if (CardDriver* card = CurrentCard.Get())
      if (mark.OnCardRemove) mark.OnCardRemove(card);
    return;
  }
}

void CardGrid::SetCover(GridCoverType coverType) {
  const GridCover* cover = GridManager::GetCoverData(coverType);
  if (!cover) {
    engine::Log::Error("havent register this Cover type:" + Quillmoor::EnumToString(coverType));
    return;
  }
  SetCover(*cover);
}

void CardGrid::SetCover(const GridCover& gridCover) {
  if (gridCoverRenderer) gridCoverRenderer->Init(gridCover.Name, gridCover.Description, gridCover.sprite);
}

void CardGrid::ShowLine(bool IsActive) {
  if (outline) outline->gameObject()->SetActive(IsActive);
}

void CardGrid::ChangeLineColor(const engine::Color& color) {
  if (outline) outline->material()->SetColor("_EmissionColor", color);
}

void CardGrid::SetLineAnimation(const std::string& animationName) {
  // An inactive outline ignores the request, so ShowLine(true) has to come first.
  if (!outline || !outline->gameObject()->activeInHierarchy()) return;
  if (!outlineAnimator) outlineAnimator = outline->gameObject()->GetComponent<engine::anim::Animator>();
  if (!outlineAnimator) return;
  outlineAnimator->CrossFade(animationName, 0.1f);
}

void CardGrid::ShowAttackRange(bool IsActive, int direction) {
  if (!attackRange) return;
  attackRange->SetActive(IsActive);
  glm::vec3 scale = attackRange->transform().localScale();
  // Dropping the old sign keeps repeated calls from flipping the marker: a z of -2 becomes 2 for
  // direction 1 and -2 for -1. Any other direction would also change its size for later calls.
  scale.z = std::abs(scale.z) * static_cast<float>(direction);
  attackRange->transform().SetLocalScale(scale);
}

}  // namespace Game::Scene::Battle
