/*
 * Shows a list of cards in a scrolling grid, either to look at or to pick from, with a selector
 * for the order. Both ways of opening end a running pick first, then store the cards, show the
 * panel, sort and fill the grid. Given a viewport, content and grid, only the cards in view get a
 * cell, and cells are rebound on scrolling; otherwise each card gets its own. `selectionMode`
 * decides what a click does. Closing resets the pick before a callback is called, so a callback
 * finds the panel closed.
 */
#include "ui/UICardDisplayManager.h"

#include <algorithm>
#include <cmath>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardFactory.h"
#include "cards/view/UICardDriver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "framework/event/Delegate.h"
#include "framework/input/MyInput.h"
#include "ui/MergeFormulaTargetUtility.h"
#include "ui/kit/UIKit.h"

namespace Game::UI {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

constexpr int kCardListCanvasOrder = 50;
// From this maximum on, the hint speaks of an open-ended pick and names no upper number.
constexpr int kLargeMaximum = 1000000000;
const engine::Color kDim(0.02f, 0.02f, 0.03f, 0.86f);
const engine::Color kText(1.0f, 0.96f, 0.86f, 1.0f);

RectTransform* Element(const char* name, engine::Transform& parent) {
  return engine::ui::EnsureRect(GameObject::Create(name, &parent));
}

engine::ui::Text* AddText(GameObject& object, float size, engine::ui::TextAnchor anchor) {
  auto* text = object.AddComponent<engine::ui::Text>();
  text->fontSize = size;
  text->alignment = anchor;
  text->SetColor(kText);
  text->raycastTarget = false;
  return text;
}

// Both sort keys need a card that is not null; SortBySortType drops empty entries before
// comparing.
int Rarity(const CardPtr& card) { return static_cast<int>(card->cardData->CardRarity); }
int Type(const CardPtr& card) { return static_cast<int>(card->cardData->CardType); }

// True for an empty text as well. The unsigned parameter matters: isspace is undefined for
// negative values, which the bytes of a UTF-8 text can be as plain char.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Replaces each "{i}" with the i-th value wherever it occurs. A written number contains no braces,
// so searching again from the start comes to an end.
std::string Format(std::string pattern, const std::vector<int>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string key = "{" + std::to_string(i) + "}";
    for (size_t at = pattern.find(key); at != std::string::npos; at = pattern.find(key))
      pattern.replace(at, key.size(), std::to_string(values[i]));
  }
  return pattern;
}

}  // namespace

// ---- building ----

UICardDisplayManager* UICardDisplayManager::CreateOnCanvas(engine::Transform& parent) {
  GameObject* holder = GameObject::Create("UICardDisplayManager", &parent);
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(*holder, kCardListCanvasOrder);

  // The manager stays on an object that is always active (it is the list and
  // picker service even while closed); the panel below it opens and closes.
  RectTransform* host = Element("CardList", canvas->transform());
  host->StretchToParent();
  RectTransform* root = Element("Panel", host->transform());
  root->StretchToParent();
  root->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kDim);
  auto* group = root->gameObject()->AddComponent<engine::ui::CanvasGroup>();

  // Sort selector, upper left.
  RectTransform* sort = Element("Sort", root->transform());
  sort->SetAnchors({0.08f, 0.93f}, {0.08f, 0.93f});
  sort->SetPivot({0.0f, 0.5f});
  sort->SetSizeDelta({260.0f, 60.0f});
  sort->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.30f, 0.45f, 0.22f, 1.0f));
  auto* dropdown = sort->gameObject()->AddComponent<engine::ui::Dropdown>();
  dropdown->itemHeight = 54.0f;
  dropdown->itemFontSize = 30.0f;
  RectTransform* caption = Element("Label", sort->transform());
  caption->StretchToParent();
  dropdown->captionText = AddText(*caption->gameObject(), 32.0f, engine::ui::TextAnchor::MiddleCenter);

  // The grid: a masked viewport over the content that the cards are placed in.
  RectTransform* view = Element("Scroll", root->transform());
  view->SetAnchors({0.08f, 0.14f}, {0.92f, 0.88f});
  view->SetOffsetMin({0, 0});
  view->SetOffsetMax({0, 0});
  view->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0, 0, 0, 0.25f));
  view->gameObject()->AddComponent<engine::ui::RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->scrollSensitivity = 60.0f;
  RectTransform* content = Element("Content", view->transform());
  // Anchored to the top edge with its pivot there, the content grows downward and its local y is 0
  // at the top. CollectVisible and the cell placement count on that.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1.0f});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  auto* grid = content->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  // Cell size, spacing and padding are read by the virtual grid too, which does its own placing
  // while this group is disabled. Changing them here changes both ways of display.
  grid->cellSize = {200.0f, 280.0f};
  grid->spacing = {28.0f, 28.0f};
  grid->padding = {24.0f, 24.0f, 24.0f, 24.0f};
  auto* fitter = content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>();
  fitter->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = content;
  scroll->viewport = view;

  // The pick's hint and confirm button, lower middle.
  RectTransform* chrome = Element("SelectionChrome", root->transform());
  chrome->SetAnchors({0.08f, 0.02f}, {0.92f, 0.12f});
  chrome->SetOffsetMin({0, 0});
  chrome->SetOffsetMax({0, 0});
  RectTransform* hint = Element("Hint", chrome->transform());
  hint->SetAnchors({0, 0}, {0.7f, 1});
  hint->SetOffsetMin({0, 0});
  hint->SetOffsetMax({0, 0});
  engine::ui::Text* hintText = AddText(*hint->gameObject(), 36.0f, engine::ui::TextAnchor::MiddleLeft);

  UICardDisplayManager* manager = host->gameObject()->AddComponent<UICardDisplayManager>();
  // The buttons hold a checked reference, so a click after the manager is gone does nothing.
  engine::Ref<UICardDisplayManager> live(manager);
  engine::ui::Button* confirm = Kit::MakeButton(chrome->transform(), "确认", [live] {
    if (live) live->TryCompleteSelection();
  });
  confirm->gameObject()->GetComponent<RectTransform>()->SetAnchors({0.85f, 0.5f}, {0.85f, 0.5f});
  engine::ui::Button* close = Kit::MakeButton(root->transform(), "关闭", [live] {
    if (live) live->Exit();
  });
  auto* closeRect = close->gameObject()->GetComponent<RectTransform>();
  closeRect->SetAnchors({0.92f, 0.93f}, {0.92f, 0.93f});
  closeRect->SetPivot({1.0f, 0.5f});
  closeRect->SetSizeDelta({200.0f, 70.0f});

  manager->canvasGroup = group;
  manager->dropDown = dropdown;
  manager->scrollRect = scroll;
  manager->contentParent = content;
  manager->gridLayout = grid;
  manager->contentSizeFitter = fitter;
  manager->selectionChrome = chrome->gameObject();
  manager->confirmSelectionButton = confirm;
  manager->selectionHintText = hintText;
  // Run again here because the fields are assigned only after the component was added; at Awake
  // there was nothing yet to set up.
  manager->Setup();
  return manager;
}

void UICardDisplayManager::Awake() {
  BaseMonoManager::Awake();
  Setup();
}

// May run more than once: the options and their listener are added only while the selector is
// empty, and an open panel is not closed.
void UICardDisplayManager::Setup() {
  if (dropDown && dropDown->options.empty()) {
    dropDown->AddOptions({"默认", "按类型", "稀有度"});
    dropDown->onValueChanged.AddListener([this](int value) { Resort(static_cast<SortType>(value)); }, this);
  }
  if (!scrollRect && contentParent)
    scrollRect = contentParent->gameObject()->GetComponentInParent<engine::ui::ScrollRect>();
  if (selectionChrome) selectionChrome->SetActive(false);
  if (canvasGroup && !IsOpen()) {
    // Closed, it neither shows nor takes the pointer, whoever switches its object on.
    canvasGroup->SetAlpha(0.0f);
    canvasGroup->blocksRaycasts = false;
    canvasGroup->gameObject()->SetActive(false);
  }
}

void UICardDisplayManager::OnEnable() {
  Quillmoor::Service<ICardListView>::Register(this);
  Quillmoor::Service<ICardPicker>::Register(this);
}

void UICardDisplayManager::OnDisable() {
  Quillmoor::Service<ICardListView>::Unregister(this);
  Quillmoor::Service<ICardPicker>::Unregister(this);
}

void UICardDisplayManager::OnDestroy() {
  if (scrollRect && scrollListener_ >= 0) scrollRect->onValueChanged.RemoveListener(scrollListener_);
  scrollListener_ = -1;
  // Destroyed while open, the manager still gives its input handle back; otherwise input would
  // stay claimed by a panel that no longer exists.
  if (holdsHandle_) MyInput::ReturnHandle(HandleName);
  holdsHandle_ = false;
}

// ---- opening and closing ----

void UICardDisplayManager::OpenForSelection(const std::vector<CardPtr>& cards, Confirm onConfirmed, SortType sortType,
                                            int minPick, int maxPick, const std::string& customHint,
                                            bool allowManualCancel, std::function<void()> onCanceled) {
  // Comes first because it resets every field set below. A pick still running gets its cancel
  // callback here, before the new one is stored.
  LeaveSelectionSession(true);
  int minimum = std::max(minPick, 0);
  const int offered = static_cast<int>(cards.size());
  if (minimum > offered) {
    // Otherwise the panel could never be confirmed and its caller would wait forever.
    engine::Log::Warning("[UICardDisplayManager] A pick asks for at least " + std::to_string(minimum) + " of " +
                         std::to_string(offered) + " cards; it asks for " + std::to_string(offered) + " instead");
    minimum = offered;
  }
  // The maximum never lies below the minimum. Asked for 5 to 8 of 3 cards, the pick becomes 3 to
  // 8; asked for at least 2 and at most 1, it becomes exactly 2.
  minPickRequired = minimum;
  maxPickAllowed = std::max(maxPick, minimum);
  onConfirmSelection = std::move(onConfirmed);
  onCancelSelection = std::move(onCanceled);
  customSelectionHint = customHint;
  allowManualExitDuringSelection = allowManualCancel;
  // Must be set before Open, since the cells read it to choose their click handler.
  selectionMode = true;
  defaultSortOverride = nullptr;
  if (selectionChrome) selectionChrome->SetActive(true);
  RefreshChrome();
  Open(cards, sortType);
}

void UICardDisplayManager::Display(const std::vector<CardPtr>& cards, SortType sortType,
                                   SortResolver defaultSortResolver) {
  LeaveSelectionSession(true);
  defaultSortOverride = std::move(defaultSortResolver);
  Open(cards, sortType);
}

void UICardDisplayManager::Open(const std::vector<CardPtr>& cards, SortType sortType) {
  // Set without notice: a notified change would call Resort, while the list is sorted below
  // anyway.
  if (dropDown) dropDown->SetValueWithoutNotify(static_cast<int>(sortType));
  // Kept in the order given, apart from `displayList`, so that each change of order starts from
  // the caller's list and not from the last sorting.
  sourceCards = cards;
  // The panel is switched on before the grid is filled, because the virtual grid forces a layout
  // and measures the content.
  ShowPanel();
  displayList = SortBySortType(sourceCards, sortType, defaultSortOverride);
  ShowList();
}

void UICardDisplayManager::ShowList() {
  if (CanVirtualize()) DisplayVirtual();
  else DisplayLegacyInstantiateAll();
}

void UICardDisplayManager::ShowPanel() {
  // Reopening while open must not take the handle twice, as closing returns it once.
  if (!holdsHandle_) {
    MyInput::Handle(HandleName);
    holdsHandle_ = true;
  }
  if (!canvasGroup) return;
  canvasGroup->gameObject()->SetActive(true);
  canvasGroup->blocksRaycasts = true;
  // Stops an earlier fade before starting from 0, so that two fades do not write the same alpha.
  engine::tween::Tweens::Kill(canvasGroup);
  canvasGroup->SetAlpha(0.0f);
  engine::Ref<engine::ui::CanvasGroup> group(canvasGroup);
  engine::tween::Float(0.0f, 1.0f, FadeSeconds, [group](float a) {
    if (group) group->SetAlpha(a);
  })->SetTarget(canvasGroup);
}

bool UICardDisplayManager::IsOpen() const {
  // With a canvas group both its active state and the handle count; without one the handle alone
  // tells.
  return canvasGroup ? canvasGroup->gameObject()->activeSelf() && holdsHandle_ : holdsHandle_;
}

// Ends a running pick. A pick superseded by a newer opening is cancelled, so a
// caller that waits for one of its callbacks is not left waiting.
void UICardDisplayManager::LeaveSelectionSession(bool cancelRunning) {
  std::function<void()> cancel;
  // Moved out before the fields are reset and called at the very end, so the callback meets a
  // manager without a running pick.
  if (cancelRunning && selectionMode) cancel = std::move(onCancelSelection);
  selectionMode = false;
  onConfirmSelection = nullptr;
  onCancelSelection = nullptr;
  selectedSet.clear();
  selectedOrder.clear();
  customSelectionHint.clear();
  minPickRequired = 1;
  maxPickAllowed = NoLimit;
  allowManualExitDuringSelection = false;
  defaultSortOverride = nullptr;
  if (selectionChrome) selectionChrome->SetActive(false);
  RefreshChrome();
  if (cancel) cancel();
}

void UICardDisplayManager::ExitInternal(bool force) {
  std::function<void()> cancel;
  if (selectionMode && !force) {
    // A pick that may not be left by hand ignores the request and stays open. `force` skips this
    // check and also the cancel callback, as a confirmed pick is not a cancelled one.
    if (!allowManualExitDuringSelection) return;
    cancel = onCancelSelection;
  }
  // Called without cancelling: the callback was copied above and runs last, once the panel is
  // closed and the handle returned. It may therefore open the panel again.
  LeaveSelectionSession(false);
  Clear();
  if (canvasGroup) {
    engine::tween::Tweens::Kill(canvasGroup);
    canvasGroup->blocksRaycasts = false;
    canvasGroup->gameObject()->SetActive(false);
  }
  // Returning a handle not held is harmless, but this one is returned once.
  if (holdsHandle_) MyInput::ReturnHandle(HandleName);
  holdsHandle_ = false;
  if (cancel) cancel();
}

// Both limits are inclusive. With a minimum of 0 an empty pick can be confirmed.
bool UICardDisplayManager::CanConfirm() const {
  const int picks = static_cast<int>(selectedOrder.size());
  return selectionMode && picks >= minPickRequired && picks <= maxPickAllowed;
}

void UICardDisplayManager::TryCompleteSelection() {
  if (!CanConfirm()) return;
  // Picks and callback are copied before ExitInternal, which clears both; the callback then runs
  // with the panel already closed.
  const std::vector<CardPtr> picked = selectedOrder;
  Confirm confirm = onConfirmSelection;
  ExitInternal(true);
  if (confirm) confirm(picked);
}

// ---- sorting ----

std::vector<CardPtr> UICardDisplayManager::SortBySortType(const std::vector<CardPtr>& cards, SortType sortType,
                                                          const SortResolver& defaultSortResolver) {
  std::vector<CardPtr> sorted;
  // Empty entries are dropped here, so the sort keys, the resolver and the grid see real cards
  // only. The result can be shorter than the input.
  for (const auto& card : cards)
    if (card) sorted.push_back(card);
  switch (sortType) {
    case SortType::Default:
      // The resolver's list is taken as it is. Without a resolver the default order is the
      // caller's own.
      if (defaultSortResolver) return defaultSortResolver(sorted);
      break;
    case SortType::ByType:
      // Stable, so cards of the same type keep the order they were given in.
      std::stable_sort(sorted.begin(), sorted.end(),
                       [](const CardPtr& a, const CardPtr& b) { return Type(a) < Type(b); });
      break;
    case SortType::ByRarity:
      std::stable_sort(sorted.begin(), sorted.end(), [](const CardPtr& a, const CardPtr& b) {
        // Rarity decides first and type breaks ties: a card of rarity 1 and type 5 comes before
        // one of rarity 2 and type 0.
        return Rarity(a) != Rarity(b) ? Rarity(a) < Rarity(b) : Type(a) < Type(b);
      });
      break;
  }
  return sorted;
}

void UICardDisplayManager::Resort(SortType sortType) {
  if (!IsOpen()) return;
  // Changing the order during a pick drops what was picked so far; hint, confirm button and
  // highlights follow at once.
  if (selectionMode) {
    selectedSet.clear();
    selectedOrder.clear();
    RefreshChrome();
    for (auto& driver : pool)
      if (driver) driver->SetSelectionHighlight(false);
  }
  displayList = SortBySortType(sourceCards, sortType, defaultSortOverride);
  if (layoutDrivenVirtual) {
    SetContentHeight();
    // The same index may now mean another card. Without forgetting the old indices, a cell that
    // keeps its index would go on showing the card from before the sort.
    std::fill(slotLastIndex.begin(), slotLastIndex.end(), -1);
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
    // Called directly, so the cells are renewed even if the scroll position was already at the top
    // and does not change.
    RefreshVirtualCells();
  } else {
    DisplayLegacyInstantiateAll();
  }
}

// ---- the grid ----

int UICardDisplayManager::ColumnCount(float contentWidth, float paddingLeft, float paddingRight, float cellWidth,
                                      float spacingX) {
  const float step = cellWidth + spacingX;
  // Guards the division against cells without any width.
  if (step <= 0.01f) return 1;
  // One spacing is added because n columns have n - 1 gaps. A width of 1600 with padding 24 on
  // both sides, cells of 200 and gaps of 28 gives 1580 / 228 = 6.9, so 6 columns. Even a content
  // too narrow for one cell gets a column, which keeps the row division valid.
  return std::max(1, static_cast<int>(std::floor((contentWidth - paddingLeft - paddingRight + spacingX) / step)));
}

float UICardDisplayManager::ContentHeight(int count, int columns, float paddingTop, float paddingBottom,
                                          float cellHeight, float spacingY) {
  if (count <= 0) return paddingTop + paddingBottom;
  // Rounds up: 13 cards in 6 columns need 3 rows. With cells of 280, gaps of 28 and padding of 24
  // the height is 48 + 840 + 56 = 944.
  const int rows = (count + columns - 1) / columns;
  return paddingTop + paddingBottom + cellHeight * static_cast<float>(rows) +
         spacingY * static_cast<float>(std::max(rows - 1, 0));
}

bool UICardDisplayManager::CanVirtualize() const {
  return scrollRect && scrollRect->viewport && contentParent && gridLayout;
}

int UICardDisplayManager::Columns() const {
  return ColumnCount(contentParent->rect().width, gridLayout->padding.left, gridLayout->padding.right,
                     gridLayout->cellSize.x, gridLayout->spacing.x);
}

void UICardDisplayManager::SetContentHeight() {
  const float height = ContentHeight(static_cast<int>(displayList.size()), Columns(), gridLayout->padding.top,
                                     gridLayout->padding.bottom, gridLayout->cellSize.y, gridLayout->spacing.y);
  // Axis 1 is the vertical one; the width stays with the anchors.
  contentParent->SetSizeWithCurrentAnchors(1, height);
}

void UICardDisplayManager::DisplayVirtual() {
  // Also removes the scroll listener and resets the mode flag, so both are set up anew below.
  Clear();
  layoutDrivenVirtual = true;
  // Grid group and size fitter would otherwise arrange the few pooled cells as if they were the
  // whole list and size the content to them.
  gridLayout->SetEnabled(false);
  if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
  if (scrollListener_ < 0)
    scrollListener_ = scrollRect->onValueChanged.AddListener(
        [this](glm::vec2) {
          if (layoutDrivenVirtual) RefreshVirtualCells();
        },
        this);
  // Columns() reads the content's width, which has to be laid out before the height can be worked
  // out from it.
  engine::ui::Canvas::ForceUpdateCanvases();
  SetContentHeight();
  scrollRect->SetVerticalNormalizedPosition(1.0f);
  RefreshVirtualCells();
}

void UICardDisplayManager::CollectVisible(std::vector<int>& visible) {
  visible.clear();
  const int n = static_cast<int>(displayList.size());
  if (n == 0) return;
  const int c = Columns();
  auto corners = scrollRect->viewport->GetWorldCorners();
  // The viewport's lower and upper edges in the content's own space, so that they compare directly
  // with the row positions below and already include the scrolling.
  const float y0 = contentParent->transform().InverseTransformPoint(corners[0]).y;
  const float y1 = contentParent->transform().InverseTransformPoint(corners[1]).y;
  const float bandBottom = std::min(y0, y1), bandTop = std::max(y0, y1);
  const float cellH = gridLayout->cellSize.y, step = cellH + gridLayout->spacing.y;
  const int rows = (n + c - 1) / c;
  for (int row = 0; row < rows; ++row) {
    // Rows run downward into negative y. With the built grid row 0 spans -24 to -304, row 1 -332
    // to -612 and row 2 starts at -640, so a band from 0 to -600 shows rows 0 and 1.
    const float top = -gridLayout->padding.top - step * static_cast<float>(row);
    const float bottom = top - cellH;
    // A row partly in view counts; one that merely touches the edge of the band does not.
    if (!(bandTop > bottom && bandBottom < top)) continue;
    for (int column = 0; column < c; ++column) {
      const int index = row * c + column;
      if (index >= n) break;
      visible.push_back(index);
    }
  }
}

void UICardDisplayManager::ConfigureDriver(UICardDriver* driver) {
  // Both handlers are set in either mode, so one left from an earlier use cannot answer a click.
  // In a pick the highlight is taken from the picked set, which lets it survive a cell being
  // rebound.
  if (selectionMode) {
    driver->ConfigureSelectionMode(true, Quillmoor::Bind<&UICardDisplayManager::OnPoolCardClicked>(this));
    driver->ConfigureNormalClick(UICardDriver::ClickHandler());
    driver->SetSelectionHighlight(IsPicked(driver->card));
  } else {
    driver->ConfigureSelectionMode(false, UICardDriver::ClickHandler());
    driver->ConfigureNormalClick(Quillmoor::Bind<&UICardDisplayManager::OnPoolCardClickedForFormula>(this));
    driver->SetSelectionHighlight(false);
  }
}

void UICardDisplayManager::RefreshVirtualCells() {
  if (!layoutDrivenVirtual || !CanVirtualize()) return;
  CollectVisible(visibleScratch_);
  // The pool grows to the largest number of cards seen at once and is not shrunk by scrolling.
  // `slotLastIndex` runs parallel to it, with -1 for a cell not bound to a position.
  while (pool.size() < visibleScratch_.size()) {
    UICardDriver* shell = Game::Cards::CardFactory::InstantiateUICardShell();
    if (!shell) return;
    shell->transform().SetParent(&contentParent->transform(), false);
    shell->transform().SetLocalScale(glm::vec3(1.0f));
    pool.emplace_back(shell);
    slotLastIndex.push_back(-1);
  }
  const int c = Columns();
  const glm::vec2 cell = gridLayout->cellSize, spacing = gridLayout->spacing;
  for (size_t k = 0; k < pool.size(); ++k) {
    UICardDriver* driver = pool[k].Get();
    if (!driver) continue;
    if (k >= visibleScratch_.size()) {
      // Surplus cells are hidden and kept for later. Forgetting their index forces a rebind when
      // they come back.
      driver->gameObject()->SetActive(false);
      driver->ConfigureSelectionMode(false, UICardDriver::ClickHandler());
      driver->ConfigureNormalClick(UICardDriver::ClickHandler());
      slotLastIndex[k] = -1;
      continue;
    }
    const int index = visibleScratch_[k];
    driver->gameObject()->SetActive(true);
    // Rebinds only when the cell has to show another position of the list; a small scroll within
    // the same rows leaves the cards as they are.
    if (slotLastIndex[k] != index) {
      slotLastIndex[k] = index;
      driver->Rebind(displayList[static_cast<size_t>(index)]);
    }
    ConfigureDriver(driver);
    const int column = index % c, row = index / c;
    auto* rect = driver->gameObject()->GetComponent<RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(cell);
    const float left = gridLayout->padding.left + (cell.x + spacing.x) * static_cast<float>(column);
    const float top = gridLayout->padding.top + (cell.y + spacing.y) * static_cast<float>(row);
    // The pivot is the cell's centre, hence the half sizes. In 6 columns index 7 is column 1, row
    // 1: left 24 + 228 = 252 and top 24 + 308 = 332, so the centre is at (352, -472).
    rect->SetAnchoredPosition({left + cell.x * 0.5f, -(top + cell.y * 0.5f)});
  }
}

void UICardDisplayManager::DisplayLegacyInstantiateAll() {
  Clear();
  // An earlier virtual display may have switched these two off; here they do the placing and
  // sizing.
  if (gridLayout) gridLayout->SetEnabled(true);
  if (contentSizeFitter) contentSizeFitter->SetEnabled(true);
  for (const auto& card : displayList) {
    UICardDriver* driver = Game::Cards::CardFactory::CreateUICardDriver(card);
    // A card without a driver is skipped, so the pool can be shorter than the list.
    if (!driver) continue;
    if (contentParent) driver->transform().SetParent(&contentParent->transform(), false);
    driver->transform().SetLocalScale(glm::vec3(1.0f));
    pool.emplace_back(driver);
    slotLastIndex.push_back(-1);
    ConfigureDriver(driver);
  }
}

// Empties the grid but keeps the card lists, since Resort and ShowList fill it again from
// `displayList`.
void UICardDisplayManager::Clear() {
  for (auto& driver : pool)
    if (driver) engine::Destroy(driver->gameObject());
  pool.clear();
  slotLastIndex.clear();
  if (scrollRect && scrollListener_ >= 0) scrollRect->onValueChanged.RemoveListener(scrollListener_);
  scrollListener_ = -1;
  layoutDrivenVirtual = false;
}

std::vector<UICardDriver*> UICardDisplayManager::ShownDrivers() const {
  std::vector<UICardDriver*> shown;
  for (const auto& driver : pool)
    if (driver && driver->gameObject()->activeSelf() && !driver->gameObject()->IsDestroyRequested())
      shown.push_back(driver.Get());
  return shown;
}

// ---- picking ----

void UICardDisplayManager::OnPoolCardClicked(UICardDriver* driver) {
  if (!selectionMode || !driver || !driver->card) return;
  const CardPtr& card = driver->card;
  // A second click takes the card back. The set answers whether a card is picked, the list keeps
  // the order of picking for the confirm callback; the two must change together.
  if (IsPicked(card)) {
    selectedSet.erase(card.get());
    std::erase(selectedOrder, card);
  } else {
    if (static_cast<int>(selectedOrder.size()) >= maxPickAllowed) {
      // A full pick ignores further cards, except when just one may be chosen: there the new card
      // replaces the old one.
      if (maxPickAllowed != 1) return;
      selectedSet.clear();
      selectedOrder.clear();
    }
    selectedSet.insert(card.get());
    selectedOrder.push_back(card);
    driver->PlaySelectionEnteredBounce();
  }
  // Goes over all active cells, because a replaced pick also has to lose its highlight.
  RefreshHighlights();
  RefreshChrome();
}

void UICardDisplayManager::OnPoolCardClickedForFormula(UICardDriver* driver) {
  if (selectionMode || !driver) return;
  // Outside a pick the clicked card itself is the formula target; nothing happens if it cannot
  // open.
  MergeFormulaTargetUtility::TryOpen(driver);
}

void UICardDisplayManager::RefreshHighlights() {
  for (auto& driver : pool)
    if (driver && driver->gameObject()->activeSelf()) driver->SetSelectionHighlight(IsPicked(driver->card));
}

void UICardDisplayManager::RefreshChrome() {
  if (selectionHintText) selectionHintText->SetText(HintText());
  // The button follows the same condition that TryCompleteSelection checks, so it can be pressed
  // only while the pick is valid.
  if (confirmSelectionButton) confirmSelectionButton->SetInteractable(CanConfirm());
}

std::string UICardDisplayManager::HintText() const {
  return SelectionHint(selectionMode, customSelectionHint, minPickRequired, maxPickAllowed);
}

std::string UICardDisplayManager::SelectionHint(bool picking, const std::string& customHint, int minPick, int maxPick) {
  if (!picking) return "";
  // A custom hint made of white space alone counts as none and the built text is used.
  if (!customHint.empty() && !Blank(customHint)) return customHint;
  if (maxPick >= kLargeMaximum)
    return minPick < 1 ? "点击卡牌多选，确认完成" : Format("至少选 {0} 张（可多选）", {minPick});
  // Equal limits name one number; limits of 1 and 3 put 1 into {0} and 3 into {1} in the line
  // below.
  if (maxPick == minPick) return Format("请选择 {0} 张卡牌", {maxPick});
  return Format("请选择 {0} 到 {1} 张卡牌", {minPick, maxPick});
}

}  // namespace Game::UI
