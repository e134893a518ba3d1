/*
 * Shows the player's items as a column of buttons, one per item type, with buttonDic recording
 * which types already have one. AddItem either places a button at once or starts FlyIn, which
 * hides the real button in its slot while a copy flies there. Render rebuilds the column over
 * several frames and raises isLoadingComplete meanwhile, which turns off fly-ins and single layout
 * passes until the batch is laid out. Update watches for a change of the run's player and feeds
 * that player's items through AddItem.
 */
#include "ui/items/ItemRenderer.h"

#include <algorithm>
#include <utility>

#include "cards/describe/CardInfo.h"
#include "engine/GameObject.h"
#include "engine/LookRandom.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "items/ItemManager.h"
#include "items/PassiveItem.h"
#include "run/RogueManager.h"
#include "ui/items/ItemButton.h"
#include "ui/kit/UIKit.h"
#include "ui/widgets/CustomImage.h"
#include "ui/widgets/CustomVerticalLayoutGroup.h"

namespace Game::UI {
namespace {

using engine::GameObject;
namespace tw = engine::tween;

// Above the run's counters, below the windows and the pickers.
constexpr int kBarCanvasOrder = 22;
constexpr int kButtonsPerFrame = 5;

engine::ui::CanvasGroup* GroupOf(GameObject& object) {
  auto* group = object.GetComponent<engine::ui::CanvasGroup>();
  return group ? group : object.AddComponent<engine::ui::CanvasGroup>();
}

}  // namespace

void ItemRenderer::RegisterTemplates() {
  engine::Templates::Register(ButtonTemplate, [](GameObject& root) {
    auto* rect = engine::ui::EnsureRect(&root);
    // Placed from the column's top left by the stack.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetSizeDelta({ButtonSize, ButtonSize});
    // The dark tile is what the pointer finds; the icon and the counter let it through.
    root.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.08f, 0.07f, 0.06f, 0.82f));
    GameObject* iconObject = GameObject::Create("Icon", &root.transform());
    auto* iconRect = engine::ui::EnsureRect(iconObject);
    iconRect->SetAnchors({0, 0}, {1, 1});
    iconRect->SetOffsetMin({4, 4});
    iconRect->SetOffsetMax({-4, -4});
    auto* icon = iconObject->AddComponent<CustomImage>();
    icon->raycastTarget = false;
    GameObject* counterObject = GameObject::Create("Counter", &root.transform());
    auto* counterRect = engine::ui::EnsureRect(counterObject);
    counterRect->SetAnchors({1, 0}, {1, 0});
    counterRect->SetPivot({1, 0});
    // Anchor and pivot are both the bottom right corner, so this offset makes the counter hang 6
    // units over the tile's right and bottom edges.
    counterRect->SetAnchoredPosition({6, -6});
    counterRect->SetSizeDelta({46, 32});
    auto* box = counterObject->AddComponent<engine::ui::Image>();
    box->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.8f));
    box->raycastTarget = false;
    GameObject* numberObject = GameObject::Create("Number", &counterObject->transform());
    auto* numberRect = engine::ui::EnsureRect(numberObject);
    numberRect->SetAnchors({0, 0}, {1, 1});
    numberRect->SetOffsetMin({0, 0});
    numberRect->SetOffsetMax({0, 0});
    auto* label = numberObject->AddComponent<engine::ui::Text>();
    label->fontSize = 26.0f;
    label->bold = true;
    label->wrap = false;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->SetColor(engine::Color(1.0f, 0.9f, 0.45f, 1.0f));
    label->SetText("0");
    auto* button = root.AddComponent<ItemButton>();
    button->Icon = icon;
    button->text = label;
    button->counterBox = counterObject;
    // The tooltip beside the bar, not over it.
    root.AddComponent<CardInfo>()->offset = glm::vec3(0.0f);
  });
}

ItemRenderer* ItemRenderer::Build(GameObject& root) {
  // The template has to be registered before Load asks for its path below.
  RegisterTemplates();
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(root, kBarCanvasOrder);
  GameObject& layer = *canvas->gameObject();
  layer.SetName("ItemBarCanvas");
  GameObject* bar = GameObject::Create("ItemBar", &layer.transform());
  auto* barRect = engine::ui::EnsureRect(bar);
  barRect->SetAnchors({0, 1}, {0, 1});
  barRect->SetPivot({0, 1});
  // At the left edge under the battle's draw pile, clear of the hand.
  barRect->SetAnchoredPosition({30, -680});
  barRect->SetSizeDelta({ButtonSize, 0});
  auto* layout = bar->AddComponent<CustomVerticalLayoutGroup>();
  layout->contentRoot = barRect;
  layout->startOffset = {ButtonSize / 2.0f, 0.0f};
  layout->cellHeight = ButtonSize;
  layout->space = 6.0f;
  auto* renderer = layer.AddComponent<ItemRenderer>();
  renderer->itemButtonPrefab = engine::Templates::Load(ButtonTemplate);
  renderer->itemContentParent = barRect;
  renderer->customLayoutGroup = layout;
  return renderer;
}

void ItemRenderer::Awake() {
  if (!customLayoutGroup && itemContentParent)
    customLayoutGroup = itemContentParent->gameObject()->GetComponent<CustomVerticalLayoutGroup>();
}

void ItemRenderer::OnEnable() { Quillmoor::Service<Game::ITEM::IItemBar>::Register(this); }

void ItemRenderer::OnDisable() {
  Quillmoor::Service<Game::ITEM::IItemBar>::Unregister(this);
  // Forgets the handle from before the disable, so the next request after re-enabling does not try
  // to stop it.
  hasPendingRefresh_ = false;
}

void ItemRenderer::Update() {
  auto* run = Game::Rogue::RogueManager::Instance();
  const Game::Rogue::Player* player = run ? run->GetPlayer() : nullptr;
  if (player != bound_) FollowRunPlayer();
}

void ItemRenderer::FollowRunPlayer() {
  auto* run = Game::Rogue::RogueManager::Instance();
  // Bound before the list is looked up, so a player without one is tried once and not on every
  // frame.
  bound_ = run ? run->GetPlayer() : nullptr;
  auto* items = Game::ITEM::ItemManager::Of(bound_);
  if (!items) return;
  for (const auto& owned : items->items)
    if (owned) AddItem(*owned);
}

ItemButton* ItemRenderer::ButtonOf(Game::ITEM::ItemType type) const {
  auto found = buttonDic.find(type);
  return found == buttonDic.end() ? nullptr : found->second.Get();
}

void ItemRenderer::AddItem(Game::ITEM::PassiveItem& item) {
  if (ButtonOf(item.type)) return;
  // ButtonOf also gives null for an entry whose reference has gone empty; such an entry is dropped
  // here before the type gets a new button.
  buttonDic.erase(item.type);
  if (!isLoadingComplete && playFlyInAnimation && isActiveAndEnabled()) {
    // The coroutine can outlive this call, so it holds its own clone instead of a reference to the
    // caller's item.
    StartCoroutine(FlyIn(item.Clone()));
    return;
  }
  CreateButton(item);
  RequestLayoutRefresh();
}

// Enters the button in buttonDic only after Init, so a failed creation leaves no entry; callers
// get null when the template, the parent or the template's ItemButton is absent.
ItemButton* ItemRenderer::CreateButton(const Game::ITEM::PassiveItem& item) {
  if (!itemButtonPrefab || !itemContentParent) return nullptr;
  GameObject* object = engine::Instantiate(*itemButtonPrefab, &itemContentParent->transform());
  object->SetActive(true);
  auto* button = object->GetComponent<ItemButton>();
  if (!button) {
    engine::Destroy(object);
    return nullptr;
  }
  button->Init(item);
  buttonDic[item.type] = button;
  if (!isLoadingComplete) RequestLayoutRefresh();
  return button;
}

void ItemRenderer::RemoveItem(Game::ITEM::PassiveItem& item) {
  auto found = buttonDic.find(item.type);
  if (found == buttonDic.end()) return;
  // The pointer is read first because erase invalidates the iterator.
  ItemButton* button = found->second.Get();
  buttonDic.erase(found);
  if (button) engine::Destroy(button->gameObject());
  RequestLayoutRefresh();
}

engine::ui::Canvas* ItemRenderer::RootCanvas() {
  if (!rootCanvas_) {
    engine::ui::Canvas* own = gameObject()->GetComponent<engine::ui::Canvas>();
    if (!own) own = gameObject()->GetComponentInParent<engine::ui::Canvas>();
    rootCanvas_ = own ? own->rootCanvas() : nullptr;
  }
  return rootCanvas_.Get();
}

// Makes the real button first, invisible, so that it takes its slot and the slot's position can be
// measured; a copy then grows in the middle of the screen and flies there.
engine::Routine ItemRenderer::FlyIn(std::shared_ptr<Game::ITEM::PassiveItem> item) {
  ++flying_;
  // Remembers whether this flight is the one that switched the group off. When two flights
  // overlap, the second finds it already disabled, records false and leaves switching it on to the
  // first.
  const bool layoutWasEnabled = customLayoutGroup && customLayoutGroup->enabled();
  if (customLayoutGroup) customLayoutGroup->SetEnabled(false);
  auto restoreLayout = [this, layoutWasEnabled] {
    if (customLayoutGroup && layoutWasEnabled) customLayoutGroup->SetEnabled(true);
  };
  engine::Ref<ItemButton> real(CreateButton(*item));
  if (!real) {
    restoreLayout();
    --flying_;
    co_return;
  }
  engine::Ref<engine::ui::CanvasGroup> realGroup(GroupOf(*real->gameObject()));
  realGroup->SetAlpha(0.0f);
  // Laid out at once, so the position read next is the button's slot and not where it was
  // instantiated.
  RefreshLayoutNow();
  const glm::vec3 target = real->transform().position();

  engine::ui::RectTransform* root = flyRoot ? flyRoot.Get() : nullptr;
  if (!root) {
    engine::ui::Canvas* canvas = RootCanvas();
    root = canvas ? canvas->rectTransform() : nullptr;
  }
  if (!root || !itemButtonPrefab) {
    if (realGroup) realGroup->SetAlpha(1.0f);
    restoreLayout();
    --flying_;
    co_return;
  }

  GameObject* copyObject = engine::Instantiate(*itemButtonPrefab, &root->transform());
  copyObject->SetActive(true);
  engine::Ref<ItemButton> copy(copyObject->GetComponent<ItemButton>());
  if (copy) copy->Init(*item);
  // The copy only shows; the pointer goes through it to what lies under.
  GroupOf(*copyObject)->blocksRaycasts = false;
  const glm::ivec2 screen = engine::Screen::CurrentResolution();
  glm::vec3 centre = root->transform().position();
  engine::ui::Canvas* canvas = RootCanvas();
  const engine::Camera* camera =
      canvas && canvas->renderMode != engine::ui::RenderMode::ScreenSpaceOverlay ? canvas->eventCamera() : nullptr;
  glm::vec3 converted;
  if (engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(
          root, glm::vec2(screen.x * 0.5f, screen.y * 0.5f), camera, converted))
    centre = converted;
  engine::Transform& t = copyObject->transform();
  t.SetPosition(centre);
  t.SetLocalScale(glm::vec3(0.2f));

  auto sequence = tw::MakeSequence();
  // With the default durations the copy grows from 0.2 to 1.2 in 0.25 s, rests 0.05 s, then moves
  // for 0.45 s; Join runs the shrink to 1.0 beside the move, so it lands at the button's size
  // after 0.75 s.
  sequence->Append(tw::ScaleTo(t, centerShowScale, centerShowDuration)->SetEase(tw::Ease::OutBack).shared_from_this());
  sequence->AppendInterval(0.05f);
  sequence->Append(tw::MoveTo(t, target, flyDuration)->SetEase(flyEase).shared_from_this());
  sequence->Join(tw::ScaleTo(t, 1.0f, flyDuration)->SetEase(tw::Ease::InOutQuad).shared_from_this());
  sequence->SetTarget(copyObject);
  engine::WaitUntil landed{[sequence] { return !sequence->IsActive(); }};
  co_await landed;

  // RemoveItem or Clear may have destroyed the button during the wait, hence the check on the
  // reference.
  if (realGroup) realGroup->SetAlpha(1.0f);
  // copyObject is a raw pointer kept across the wait, so it is used only while the reference shows
  // that the copy still exists.
  if (copy) {
    tw::Tweens::Kill(copyObject);
    engine::Destroy(copy->gameObject());
  }
  restoreLayout();
  --flying_;
  RequestLayoutRefresh();
}

// Applies the group on both sides of the rebuild: the rebuild and the canvas update can change the
// rects, and the second pass places the buttons by the new ones.
void ItemRenderer::RefreshLayoutNow() {
  if (!itemContentParent) return;
  if (customLayoutGroup) customLayoutGroup->ApplyLayoutToChildren();
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(itemContentParent.Get());
  engine::ui::Canvas::ForceUpdateCanvases();
  if (customLayoutGroup) customLayoutGroup->ApplyLayoutToChildren();
}

// Lays out immediately, then replaces a waiting deferred pass with a new one, so several changes
// in one frame leave a single coroutine that counts two frames from the last change. An inactive
// bar gets just the immediate pass.
void ItemRenderer::RequestLayoutRefresh() {
  if (isLoadingComplete) return;
  RefreshLayoutNow();
  if (!isActiveAndEnabled()) return;
  if (hasPendingRefresh_) StopCoroutine(pendingLayoutRefresh);
  hasPendingRefresh_ = true;
  pendingLayoutRefresh = StartCoroutine(DeferredLayoutRefresh());
}

engine::Routine ItemRenderer::DeferredLayoutRefresh() {
  co_await engine::NextFrame{};
  RefreshLayoutNow();
  co_await engine::NextFrame{};
  RefreshLayoutNow();
  hasPendingRefresh_ = false;
}

void ItemRenderer::Clear() {
  for (auto& [type, button] : buttonDic)
    if (button) engine::Destroy(button->gameObject());
  buttonDic.clear();
  RequestLayoutRefresh();
}

// The vector is taken by value because the coroutine reads it across frames, when the caller's own
// may be gone.
engine::Routine ItemRenderer::Render(std::vector<std::shared_ptr<Game::ITEM::PassiveItem>> items) {
  // Raised before Clear, so that neither Clear nor CreateButton starts a layout pass and an
  // AddItem arriving between frames places its button without a flight.
  isLoadingComplete = true;
  Clear();
  const bool layoutWasEnabled = customLayoutGroup && customLayoutGroup->enabled();
  if (customLayoutGroup) customLayoutGroup->SetEnabled(false);
  int made = 0;
  for (const auto& item : items) {
    if (!item || ButtonOf(item->type)) continue;
    CreateButton(*item);
    // With 12 new items the loop waits after the fifth and the tenth, then makes the last two.
    if (++made % kButtonsPerFrame == 0) co_await engine::NextFrame{};
  }
  if (customLayoutGroup && layoutWasEnabled) customLayoutGroup->SetEnabled(true);
  RefreshLayoutNow();
  // The same two further passes as in DeferredLayoutRefresh, made here because
  // RequestLayoutRefresh does nothing while the flag is set.
  co_await engine::NextFrame{};
  RefreshLayoutNow();
  co_await engine::NextFrame{};
  RefreshLayoutNow();
  isLoadingComplete = false;
  if (playFlyInAnimation && !items.empty()) PlayBatchAppearAnimation();
}

void ItemRenderer::PlayBatchAppearAnimation() {
  for (auto& [type, button] : buttonDic) {
    if (!button) continue;
    GameObject& object = *button->gameObject();
    engine::Ref<engine::ui::CanvasGroup> group(GroupOf(object));
    // Hidden before the tweens start, otherwise the button would show at full size during its
    // delay.
    group->SetAlpha(0.0f);
    engine::Transform& t = object.transform();
    t.SetLocalScale(glm::vec3(0.0f));
    // A separate delay per button makes them pop in unevenly; with at most 0.1 s of delay and 0.3
    // s of growth, the last is full size within about 0.4 s.
    const float delay = engine::LookRandom::Range(0.0f, 0.1f);
    tw::ScaleTo(t, 1.0f, 0.3f)->SetEase(tw::Ease::OutBack).SetDelay(delay).SetTarget(&object);
    tw::Float(0.0f, 1.0f, 0.2f, [group](float a) {
      if (group) group->SetAlpha(a);
    })->SetDelay(delay).SetTarget(&object);
  }
}

}  // namespace Game::UI
