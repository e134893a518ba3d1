// The one full-screen card list: a scrolling grid of canvas cards that is both
// the plain viewer (the run's deck, a battle pile, the card atlas; a click opens
// the card's merge formulas) and the card picker (OpenForSelection: pick limits,
// a hint, a confirm button and callbacks). Long decks scroll virtually: only as
// many card objects as there are visible cells exist, reused and rebound as the
// list scrolls. While open it holds the input handle "UI".
#pragma once
#include <functional>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "battle/IBattleUIServices.h"
#include "engine/Object.h"
#include "framework/BaseMonoManager.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class ContentSizeFitter;
class Dropdown;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game::UI {

using Game::Scene::Battle::CardPtr;
class UICardDriver;

class UICardDisplayManager : public Quillmoor::BaseMonoManager<UICardDisplayManager>,
                             public Game::Scene::Battle::ICardListView,
                             public Game::Scene::Battle::ICardPicker {
 public:
  using SortType = ICardListView::SortType;
  using Confirm = ICardPicker::Confirm;
  static constexpr int NoLimit = std::numeric_limits<int>::max();
  static constexpr const char* HandleName = "UI";
  static constexpr float FadeSeconds = 0.6f;

  engine::ui::RectTransform* contentParent = nullptr;
  engine::ui::CanvasGroup* canvasGroup = nullptr;
  engine::ui::Dropdown* dropDown = nullptr;
  engine::ui::ScrollRect* scrollRect = nullptr;
  engine::Ref<engine::GameObject> selectionChrome;
  engine::ui::Button* confirmSelectionButton = nullptr;
  engine::ui::Text* selectionHintText = nullptr;
  engine::ui::GridLayoutGroup* gridLayout = nullptr;
  engine::ui::ContentSizeFitter* contentSizeFitter = nullptr;

  std::vector<engine::Ref<UICardDriver>> pool;
  std::vector<int> slotLastIndex;
  std::vector<CardPtr> sourceCards;
  std::vector<CardPtr> displayList;
  SortResolver defaultSortOverride;
  bool layoutDrivenVirtual = false;
  bool selectionMode = false;
  std::unordered_set<const Game::Cards::Card*> selectedSet;
  std::vector<CardPtr> selectedOrder;
  int minPickRequired = 1;
  int maxPickAllowed = NoLimit;
  Confirm onConfirmSelection;
  std::function<void()> onCancelSelection;
  std::string customSelectionHint;
  bool allowManualExitDuringSelection = false;

  // The panel on a screen canvas of its own under `parent`, closed.
  static UICardDisplayManager* CreateOnCanvas(engine::Transform& parent);

  void Awake() override;
  // Fills the sort options, hides the pick's controls and closes the panel;
  // safe to call again.
  void Setup();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OpenForSelection(const std::vector<CardPtr>& cards, Confirm onConfirmed, SortType sortType, int minPick,
                        int maxPick, const std::string& customHint, bool allowManualCancel,
                        std::function<void()> onCanceled) override;
  void Display(const std::vector<CardPtr>& cards, SortType sortType) { Display(cards, sortType, nullptr); }
  void Display(const std::vector<CardPtr>& cards, SortType sortType, SortResolver defaultSortResolver) override;
  void Exit() { ExitInternal(false); }
  void TryCompleteSelection();
  void Resort(SortType sortType);

  bool IsOpen() const override;
  bool IsPicked(const CardPtr& card) const { return card && selectedSet.count(card.get()) > 0; }
  bool CanConfirm() const;
  // The active card objects, in slot order, and the card each shows.
  std::vector<UICardDriver*> ShownDrivers() const;
  std::string HintText() const;

  // The pick click of a card object (the grid's card button calls it).
  void OnPoolCardClicked(UICardDriver* driver);
  void OnPoolCardClickedForFormula(UICardDriver* driver);

  static std::vector<CardPtr> SortBySortType(const std::vector<CardPtr>& cards, SortType sortType,
                                             const SortResolver& defaultSortResolver);
  static std::string SelectionHint(bool picking, const std::string& customHint, int minPick, int maxPick);
  // Columns that fit a content width; at least 1.
  static int ColumnCount(float contentWidth, float paddingLeft, float paddingRight, float cellWidth, float spacingX);
  static float ContentHeight(int count, int columns, float paddingTop, float paddingBottom, float cellHeight,
                             float spacingY);

  void RefreshVirtualCells();

 private:
  void Open(const std::vector<CardPtr>& cards, SortType sortType);
  void LeaveSelectionSession(bool cancelRunning);
  void ExitInternal(bool force);
  void ShowPanel();
  void ShowList();
  bool CanVirtualize() const;
  void DisplayVirtual();
  void DisplayLegacyInstantiateAll();
  void Clear();
  void ConfigureDriver(UICardDriver* driver);
  void RefreshHighlights();
  void RefreshChrome();
  int Columns() const;
  void CollectVisible(std::vector<int>& visible);
  void SetContentHeight();

  std::vector<int> visibleScratch_;
  int scrollListener_ = -1;
  bool holdsHandle_ = false;
};

}  // namespace Game::UI
