/*
 * Covers a card driver on a canvas: which callback a press on its root button reaches, how
 * hovering changes the health text, when the merge formula can be opened, and what happens to its
 * listener on destruction. The click cases read two things together, the listener count on the
 * button and the words recorded by Owner, so a doubled listener and a wrong target both show. The
 * hover and destruction cases let frames run before they read the result.
 */
#include "cards/view/UICardDriver.h"

#include <gtest/gtest.h>

#include "CardViewTestSupport.h"
#include "cards/IMergeFormulaBook.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"

namespace {

using Game::UI::UICardDriver;
using viewtests::CardType;
using viewtests::CardViewTest;

// Both handlers push a different word into one list, so a comparison with the whole vector catches
// a missing, repeated or wrong call.
struct Owner {
  std::vector<std::string> calls;
  void Select(UICardDriver*) { calls.push_back("select"); }
  void Open(UICardDriver*) { calls.push_back("open"); }
};

size_t ClickListeners(UICardDriver* driver) { return driver->rootButton->onClick.listenerCount(); }

TEST_F(CardViewTest, TheRootButtonCarriesTheClickOnceAndSelectionWins) {
  UICardDriver* driver = CanvasCard(Make(CardType::PeaShooter));
  Owner owner;
  EXPECT_EQ(ClickListeners(driver), 0u) << "nothing to call, no listener";

  driver->ConfigureSelectionMode(true, Quillmoor::Bind<&Owner::Select>(&owner));
  // Configuring again with the same binding must not stack a second listener, or one press could
  // run the handler twice.
  driver->ConfigureSelectionMode(true, Quillmoor::Bind<&Owner::Select>(&owner));
  EXPECT_EQ(ClickListeners(driver), 1u);
  driver->rootButton->Press();
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"select"}));

  // The normal click is stored while selection mode is on: the count stays at 1 and the press
  // still reaches Select.
  driver->ConfigureNormalClick(Quillmoor::Bind<&Owner::Open>(&owner));
  EXPECT_EQ(ClickListeners(driver), 1u);
  owner.calls.clear();
  driver->rootButton->Press();
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"select"})) << "selection mode overrides the normal click";

  // Turning selection off brings back the normal click configured earlier, without setting it
  // again; the Select binding passed here is not called.
  driver->ConfigureSelectionMode(false, Quillmoor::Bind<&Owner::Select>(&owner));
  owner.calls.clear();
  driver->rootButton->Press();
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"open"}));

  // With selection off and no normal click there is nothing left to call, so the listener itself
  // has to go.
  driver->ConfigureNormalClick(nullptr);
  EXPECT_EQ(ClickListeners(driver), 0u);
}

// A formula book with formulas for the pea shooter only.
class PeaShooterFormulas : public Game::Cards::IMergeFormulaBook {
 public:
  bool HasFormula(CardType type) const override { return type == CardType::PeaShooter; }
  // CanOpenMergeFormula turns true below although this answers false, so opening does not depend
  // on a mergeable pair.
  bool IsMergeable(Game::Cards::Card*, Game::Cards::Card*) const override { return false; }
};

TEST_F(CardViewTest, HoverShowsMaximumHealthAndFormulasComeFromTheHook) {
  auto pea = Make(CardType::PeaShooter);
  // Puts health below the maximum of 6, so the hovered text "4|6" can be told from the plain "4".
  pea->cardData->SetHealth(4);
  UICardDriver* driver = CanvasCard(pea);
  engine::ui::PointerEventData pointer;
  driver->OnPointerEnter(pointer);
  StepSeconds(0.11f);
  EXPECT_EQ(driver->view->HealthText->text(), "4|6");
  driver->OnPointerExit(pointer);
  StepSeconds(0.11f);
  EXPECT_EQ(driver->view->HealthText->text(), "4");

  EXPECT_FALSE(driver->CanOpenMergeFormula()) << "no formula book installed";
  PeaShooterFormulas book;
  // Declared after book, so it is destroyed first and the service never outlives the object it
  // points to.
  Quillmoor::ScopedService<Game::Cards::IMergeFormulaBook> installed(&book);
  EXPECT_TRUE(driver->CanOpenMergeFormula());
  EXPECT_FALSE(driver->CanOpenFromDetect());
  EXPECT_EQ(driver->MergeFormulaCard(), pea);
  // The book is still installed here, so the false that follows comes from the missing card.
  // GetMessage must still return a list, though an empty one.
  driver->Init(nullptr);
  EXPECT_FALSE(driver->CanOpenMergeFormula());
  auto lines = driver->GetMessage();
  ASSERT_TRUE(lines);
  EXPECT_TRUE(lines->empty());
}

TEST_F(CardViewTest, DestroyingTheCanvasCardTakesItsClickOffASharedButton) {
  UICardDriver* driver = CanvasCard(Make(CardType::PeaShooter));
  auto* shared = engine::GameObject::Create("Shared")->AddComponent<engine::ui::Button>();
  // Swapped in before the click is configured, so the listener lands on a button of another
  // object, which outlives the driver.
  driver->rootButton = shared;
  Owner owner;
  driver->ConfigureNormalClick(Quillmoor::Bind<&Owner::Open>(&owner));
  EXPECT_EQ(shared->onClick.listenerCount(), 1u);
  engine::Destroy(driver->gameObject());
  Step();
  EXPECT_EQ(shared->onClick.listenerCount(), 0u);
}

}  // namespace
