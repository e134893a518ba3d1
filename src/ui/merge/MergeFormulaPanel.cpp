/*
 * Builds the formula browser in code and fills it from the formula registry. A request enters
 * through Open or Show; DisplayInternal gathers the type's formulas, has OrderFormulas sort them
 * against the deck and makes a row for each from the row template, whose Init binds the cards.
 * Show records the type as current only once its page is up, and UnDO steps back through
 * historyStack. An input handle is held from the first page shown until Close or OnDisable.
 */
#include "ui/merge/MergeFormulaPanel.h"

#include <algorithm>

#include "battle/CardInventory.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardFactory.h"
#include "cards/MergeSO.h"
#include "cards/view/UICardDriver.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "framework/input/MyInput.h"
#include "ui/cardlist/CardListWidgets.h"
#include "ui/kit/UIKit.h"
#include "usages/merge/FormulaManager.h"

namespace Game::UI {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using Game::Cards::CardType;
using Game::Cards::Usage::FormulaManager;

constexpr int kCanvasOrder = 60;
const glm::vec2 kRowSize{900.0f, 200.0f};
constexpr float kCardScale = 0.62f;
const engine::Color kRowColor(0.16f, 0.14f, 0.12f, 0.92f);

RectTransform* Element(const char* name, engine::Transform& parent) {
  return engine::ui::EnsureRect(GameObject::Create(name, &parent));
}

engine::ui::Text* Label(engine::Transform& parent, const char* content, glm::vec2 at) {
  RectTransform* rect = Element("Sign", parent);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta({80.0f, 80.0f});
  rect->SetAnchoredPosition(at);
  auto* text = rect->gameObject()->AddComponent<engine::ui::Text>();
  text->fontSize = 64.0f;
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  // The sign is decoration and must not catch the pointer.
  text->raycastTarget = false;
  text->SetText(content);
  return text;
}

// A canvas card of a row; its click browses its card's formulas.
UICardDriver* RowCard(GameObject& row, float x) {
  UICardDriver* driver = Game::Cards::CardFactory::InstantiateUICardShell();
  // A row can do without a card: Init skips a slot whose driver is missing.
  if (!driver) return nullptr;
  driver->transform().SetParent(&row.transform(), false);
  driver->transform().SetLocalScale(glm::vec3(kCardScale));
  RectTransform* rect = engine::ui::EnsureRect(driver->gameObject());
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition({x, 0.0f});
  driver->gameObject()->AddComponent<UICardMergeClickEventRegister>();
  return driver;
}

// Fills the object of the row template. The cards stand at -300, 0 and 300 with the signs halfway
// between them at -150 and 150, which keeps the 900 wide row symmetric. The cards are bare shells
// here and get their content from Init.
void BuildRow(GameObject& root) {
  RectTransform* rect = engine::ui::EnsureRect(&root);
  rect->SetSizeDelta(kRowSize);
  auto* content = root.AddComponent<MergeFormulaContent>();
  auto* background = root.AddComponent<engine::ui::Image>();
  background->SetColor(kRowColor);
  content->backGroundImage = background;
  content->cardA = RowCard(root, -300.0f);
  Label(root.transform(), "+", {-150.0f, 0.0f});
  content->cardB = RowCard(root, 0.0f);
  Label(root.transform(), "=", {150.0f, 0.0f});
  content->cardOutPut = RowCard(root, 300.0f);
}

FormulaManager& Registry() { return MergeFormulaTargetUtility::GetFormulaManager(); }

}  // namespace

// ---- one row ----

void MergeFormulaContent::Init(CardType typeA, CardType typeB, CardType typeOutput, bool lockIngredientA,
                               bool lockIngredientB, bool lockOutput) {
  // Makes a new card for each type and leaves the binding to the overload below.
  Init(Game::Cards::CardFactory::CreateCard(typeA), Game::Cards::CardFactory::CreateCard(typeB),
       Game::Cards::CardFactory::CreateCard(typeOutput), lockIngredientA, lockIngredientB, lockOutput);
}

void MergeFormulaContent::Init(std::shared_ptr<Game::Cards::Card> a, std::shared_ptr<Game::Cards::Card> b,
                               std::shared_ptr<Game::Cards::Card> output, bool lockIngredientA, bool lockIngredientB,
                               bool lockOutput) {
  const std::pair<UICardDriver*, std::pair<std::shared_ptr<Game::Cards::Card>, bool>> parts[] = {
      {cardA.Get(), {a, lockIngredientA}}, {cardB.Get(), {b, lockIngredientB}}, {cardOutPut.Get(), {output, lockOutput}}};
  for (const auto& [driver, part] : parts) {
    if (!driver) continue;
    // A null card leaves the driver's binding as it was, while its lock mark is still updated.
    if (part.first) driver->Rebind(part.first);
    driver->SetMergeLockVisible(part.second);
  }
}

void MergeFormulaContent::SetBackGroundColor(const std::string& colorStr) {
  // A string that does not parse leaves the background as it is.
  if (auto colour = engine::ParseHtmlColor(colorStr); colour && backGroundImage) backGroundImage->SetColor(*colour);
}

// ---- the browser ----

const engine::Template& MergeFormulaPanel::RowTemplate() {
  // Built on the first call and kept for the whole run of the program, so the pointer that panels
  // store in formulaContentPrefab stays valid.
  static const engine::Template row{"MergeFormulaContent", "MergeFormulaContent", &BuildRow};
  return row;
}

MergeFormulaPanel* MergeFormulaPanel::CreateOnCanvas(engine::Transform& parent) {
  GameObject* holder = GameObject::Create("MergeFormulaPanel", &parent);
  auto* panel = holder->AddComponent<MergeFormulaPanel>();
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(*holder, kCanvasOrder);
  RectTransform* view = Element("View", canvas->transform());
  view->StretchToParent();
  view->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.02f, 0.02f, 0.03f, 0.86f));
  panel->viewRoot = view->gameObject();
  RectTransform* list = Kit::MakeList(view->transform(), 16.0f);
  // Anchored at 0.9 of the view's height with the pivot on the list's own top edge, so added
  // height goes downwards.
  list->SetAnchors({0.5f, 0.9f}, {0.5f, 0.9f});
  list->SetPivot({0.5f, 1.0f});
  list->SetSizeDelta({kRowSize.x, 0.0f});
  panel->contentParent = list->gameObject();
  panel->formulaContentPrefab = &RowTemplate();
  // The buttons hold a Ref, not the raw pointer, so a click after the panel is gone does nothing.
  engine::Ref<MergeFormulaPanel> live(panel);
  auto place = [](engine::ui::Button* button, glm::vec2 anchor) {
    RectTransform* rect = engine::ui::EnsureRect(button->gameObject());
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition({0.0f, 0.0f});
  };
  place(Kit::MakeButton(view->transform(), "返回", [live] {
          if (live) live->UnDO();
        }),
        {0.12f, 0.08f});
  place(Kit::MakeButton(view->transform(), "关闭", [live] {
          if (live) live->Close();
        }),
        {0.88f, 0.08f});
  // Only the view is switched off. The holder is left alone, so the panel can be registered as the
  // browser while nothing is on screen.
  view->gameObject()->SetActive(false);
  return panel;
}

void MergeFormulaPanel::OnEnable() { Quillmoor::Service<IMergeFormulaBrowser>::Register(this); }

void MergeFormulaPanel::OnDisable() {
  Quillmoor::Service<IMergeFormulaBrowser>::Unregister(this);
  // A panel disabled while open has not gone through Close, so the handle is returned here too.
  // The flag keeps it from being returned twice.
  if (holdsHandle_) MyInput::ReturnHandle(HandleName);
  holdsHandle_ = false;
}

// The result says whether the target had a card with data, not whether that card has formulas to
// show.
bool MergeFormulaPanel::Open(IMergeFormulaTarget* target) {
  if (!target || !target->MergeFormulaCard() || !target->MergeFormulaCard()->cardData) return false;
  Show(target->MergeFormulaCard()->cardData->CardType);
  return true;
}

// Nothing is recorded before DisplayInternal succeeds, so a type without formulas leaves page,
// history and input handle untouched. Showing A, B and C in turn leaves the history [A, B] with C
// current; UnDO then shows B and leaves [A].
void MergeFormulaPanel::Show(CardType type) {
  if (currentCardType == type) return;
  if (!DisplayInternal(type)) return;
  if (!holdsHandle_) MyInput::Handle(HandleName);
  holdsHandle_ = true;
  if (currentCardType) historyStack.push_back(*currentCardType);
  currentCardType = type;
}

void MergeFormulaPanel::UnDO() {
  if (historyStack.empty()) return;
  const CardType previous = historyStack.back();
  historyStack.pop_back();
  // Does not go through Show, which would push the page being left and make back swing between two
  // pages.
  if (DisplayInternal(previous)) currentCardType = previous;
}

void MergeFormulaPanel::Close() {
  if (viewRoot) viewRoot->SetActive(false);
  DestroyRows();
  historyStack.clear();
  // Without this, opening the same type again would stop at the equality test in Show.
  currentCardType.reset();
  if (holdsHandle_) MyInput::ReturnHandle(HandleName);
  holdsHandle_ = false;
}

void MergeFormulaPanel::DestroyRows() {
  for (auto& row : contents)
    if (row) engine::Destroy(row->gameObject());
  contents.clear();
}

std::vector<MergeFormulaPanel::FormulaPtr> MergeFormulaPanel::OrderFormulas(std::vector<FormulaPtr> formulas,
                                                                          const std::map<CardType, int>& deckCounts) {
  auto count = [&](CardType type) {
    // The map is const and may lack a type, which then counts as 0.
    auto found = deckCounts.find(type);
    return found == deckCounts.end() ? 0 : found->second;
  };
  auto makeable = [&](const FormulaPtr& formula) {
    // With one A and one B in the deck, A + B is makeable but A + A is not; testing each
    // ingredient alone would let the single A count twice.
    if (formula->cardA == formula->cardB) return count(formula->cardA) >= 2;
    return count(formula->cardA) >= 1 && count(formula->cardB) >= 1;
  };
  // Must come before the sort, whose comparison dereferences both formulas.
  std::erase(formulas, nullptr);
  std::stable_sort(formulas.begin(), formulas.end(), [&](const FormulaPtr& x, const FormulaPtr& y) {
    const bool mx = makeable(x), my = makeable(y);
    if (mx != my) return mx;
    return static_cast<int>(x->cardOutput) < static_cast<int>(y->cardOutput);
  });
  return formulas;
}

bool MergeFormulaPanel::DisplayInternal(CardType type) {
  FormulaManager& registry = Registry();
  std::vector<FormulaPtr> formulas = registry.GetAvailableFormulas(type);
  // Locked formulas are appended after the available ones, and the stable sort keeps them in that
  // order where makeability and output are equal.
  for (const auto& locked : registry.GetLockedFormulas(type)) formulas.push_back(locked);
  // Tested before any row is destroyed, so a failed call leaves the page on screen whole; Show
  // relies on this.
  if (formulas.empty()) return false;
  DestroyRows();
  if (viewRoot) viewRoot->SetActive(true);
  // Without an inventory the counts stay empty, no formula is makeable and the output type alone
  // decides the order.
  std::map<CardType, int> counts;
  if (auto* deck = MergeFormulaTargetUtility::GetCardInventory())
    for (const auto& record : deck->CardList)
      if (record) ++counts[record->CardType];
  for (const FormulaPtr& formula : OrderFormulas(std::move(formulas), counts)) {
    if (!formulaContentPrefab) break;
    GameObject* object = engine::Instantiate(*formulaContentPrefab, contentParent ? &contentParent->transform() : &transform());
    auto* row = object ? object->GetComponent<MergeFormulaContent>() : nullptr;
    if (!row) continue;
    CardType first = formula->cardA;
    CardType second = formula->cardB;
    // Puts the browsed card first: browsing B, the formula A + B reads B + A.
    if (type == formula->cardB && type != formula->cardA) std::swap(first, second);
    // The browsed type is no ingredient of this formula, which the row shows by a different
    // background.
    if (type != formula->cardA && type != formula->cardB) row->SetBackGroundColor(OutputRowColor);
    // The ingredient locks are looked up from first and second, so they follow the swap.
    row->Init(first, second, formula->cardOutput, registry.ShouldShowLockOnMergeFormulaIngredient(first),
              registry.ShouldShowLockOnMergeFormulaIngredient(second), formula->IsLocked);
    contents.emplace_back(row);
  }
  return true;
}

}  // namespace Game::UI
