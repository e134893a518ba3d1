// The store in the game scene over the authored content: prices by rarity, the
// Epic card of each row, offers in their slots, a purchase, the save at opening
// and the resumed store, the paid card removal and its price sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "battle/CardInventory.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardFactory.h"
#include "cards/CardData.h"
#include "cards/MergeSO.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/CardPoolSO.h"
#include "cards/config/ConfigLoader.h"
#include "console/RunCmds.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "framework/UserSetting.h"
#include "game/GameBootstrap.h"
#include "game/StartScenePass.h"
#include "run/IPlayerItems.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/store/SceneStore.h"
#include "run/scenes/store/StoreButtonForCardDelete.h"
#include "run/scenes/store/StoreController.h"
#include "run/scenes/store/StoreItem.h"
#include "run/scenes/store/StoreRenderer.h"
#include "support/EngineFixture.h"

namespace {

namespace battle = Game::Scene::Battle;
namespace store = Game::Scene::Store;
using Game::Cards::CardAccess;
using Game::Cards::CardRarity;
using Game::Rogue::RogueManager;
using Game::Rogue::SaveManager;
using Game::Rogue::StoreOfferType;
using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;

// Time step handed to StepSeconds, 30 frames to a simulated second.
constexpr float kFrame = 1.0f / 30.0f;

// The card list picker, answered by the test.
class AnsweringPicker : public battle::ICardPicker {
 public:
  std::vector<CardPtr> offered;
  std::string hint;
  // Counts the calls to OpenForSelection, so a test can tell a refused opening from one that
  // replaced the callbacks.
  int openings = 0;
  bool open = false;
  // Only records the request and returns; nothing is chosen until the test calls Answer or Cancel.
  // The sort type, both numbers and the flag are ignored, so the picker does not enforce how many
  // cards may be picked.
  void OpenForSelection(const std::vector<CardPtr>& cards, Confirm onConfirm, SortType, int, int, const std::string& text,
                        bool, std::function<void()> onCancel) override {
    offered = cards;
    hint = text;
    confirm_ = std::move(onConfirm);
    cancel_ = std::move(onCancel);
    open = true;
    ++openings;
  }
  bool IsOpen() const override { return open; }
  // Closes the picker before running the callback, so the callback already sees IsOpen as false.
  // Exchanging confirm_ for null first makes a second Answer do nothing and keeps a callback that
  // opens the picker again from losing its new confirm_. The cancel callback stays stored, so call
  // either Answer or Cancel once for each opening.
  void Answer(const std::vector<CardPtr>& picks) {
    open = false;
    if (auto confirm = std::exchange(confirm_, nullptr)) confirm(picks);
  }
  void Cancel() {
    open = false;
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
  }

 private:
  Confirm confirm_;
  std::function<void()> cancel_;
};

class Store : public testsupport::EngineTest {
 protected:
  // The asset root and the registrations must be in place before OpenMain starts the game, and the
  // old save is cleared so that the run begins new. A failed ASSERT in OpenMain leaves only that
  // method, but googletest then skips the test body.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    game::GameBootstrap::RegisterAll();
    SaveManager::ClearCurrent();
    OpenMain();
  }
  void TearDown() override {
    SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    // The click type is a static setting, so it is put back here for the tests that follow.
    Quillmoor::UserSetting::SetUseMobileClickType(false);
    EngineTest::TearDown();
  }
  void OpenMain() {
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    Step();
    // Set after Start and one frame, so it overrides a value applied during those steps, and
    // before the start scene is passed.
    Quillmoor::UserSetting::SetUseMobileClickType(false);
    StepSeconds(1.0f, kFrame);
    ASSERT_TRUE(gametests::PassStartScene([this](float seconds) { StepSeconds(seconds, kFrame); }));
  }
  // Continues the run from the save file. The loaded save has to be in the bridge before OpenMain
  // starts the game again. Pointers to the old scene must not be used afterwards, so callers fetch
  // Shop() anew; they also check it, because a failed ASSERT in here does not stop the calling
  // test.
  void Resume() {
    Game::Rogue::SceneDataBridge::saveData = SaveManager::Load();
    ASSERT_TRUE(Game::Rogue::SceneDataBridge::saveData);
    OpenMain();
    StepSeconds(3.0f, kFrame);
  }
  static RogueManager& Run() { return *RogueManager::Instance(); }
  // Gives null when the current scene is not a store, which the tests check before using it.
  static store::SceneStore* Shop() {
    return dynamic_cast<store::SceneStore*>(SceneSwitcher::Instance()->currentScene.Get());
  }
  store::SceneStore* OpenStore() {
    SceneSwitcher::Instance()->Switch(SceneType::Store);
    StepSeconds(4.0f, kFrame);
    return Shop();
  }
  // The offers on the table as the store holds them, in slot order.
  static std::vector<store::StoreItem*> Shown(const store::StoreRenderer& renderer,
                                              const std::vector<engine::Ref<store::StoreItemSlot>>& slots) {
    // Empty slots are skipped, so the list gets shorter after a purchase and the offers behind the
    // sold one move up an index. An index equals the slot position only while the slots before it
    // are filled.
    std::vector<store::StoreItem*> shown;
    for (const auto& slot : slots)
      if (slot && slot->item) shown.push_back(slot->item.Get());
    (void)renderer;
    return shown;
  }
  static std::vector<std::pair<int, int>> Summary(const Game::Rogue::StoreSaveData& data) {
    // Reduces each offer to a type and a price that can be compared with ==, order included.
    // Adding 1000 to item types keeps them apart from card types with the same number: card type 3
    // stays 3, item type 3 becomes 1003.
    std::vector<std::pair<int, int>> out;
    for (const auto& offer : data.offers)
      out.emplace_back(offer.offerType == StoreOfferType::Card ? static_cast<int>(offer.cardType)
                                                               : 1000 + static_cast<int>(offer.itemType),
                       offer.price);
    return out;
  }
  // Returns a copy, because the data found belongs to the save object, which is released on
  // return. Without a save or store data the result is a default StoreSaveData, so tests check the
  // number of offers before relying on it.
  static Game::Rogue::StoreSaveData Saved() {
    auto save = SaveManager::Load();
    const auto* data = save ? SaveManager::LoadStoreSaveData(save.get()) : nullptr;
    return data ? *data : Game::Rogue::StoreSaveData{};
  }
};

TEST_F(Store, PricesFallInTheirRarityRangesOverManySeeds) {
  struct Case {
    int rarity;
    int low, high;  // both drawn, high inclusive
    bool card;
  };
  // The last entry of each kind, 7 for cards and -1 for items, is a rarity without a price range
  // and must give 0 on each draw.
  const Case cases[] = {{0, 20, 59, true},    {1, 60, 99, true},    {2, 100, 159, true}, {7, 0, 0, true},
                        {0, 80, 119, false},  {1, 120, 199, false}, {2, 200, 299, false}, {-1, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rarity) + (c.card ? " card" : " item"));
    // Both start outside the possible prices, so the first draw replaces them.
    int seen_low = 1 << 30, seen_high = -1;
    // Each case takes 400 x 5 = 2000 draws. The widest range, 200 to 299, has 100 values, so both
    // ends turn up with near certainty if the draws are even. The seeds are fixed, so a result
    // repeats from run to run.
    for (int seed = 0; seed < 400; ++seed) {
      engine::Random::InitState(seed);
      for (int draw = 0; draw < 5; ++draw) {
        const int price = c.card ? store::StoreController::GetCardPrice(static_cast<CardRarity>(c.rarity))
                                 : store::StoreController::GetItemPrice(c.rarity);
        seen_low = std::min(seen_low, price);
        seen_high = std::max(seen_high, price);
      }
    }
    EXPECT_EQ(seen_low, c.low);
    // For the cheapest cards the highest price seen must be exactly 59: a 60 would fail, and so
    // would never reaching 59.
    EXPECT_EQ(seen_high, c.high) << "the upper bound is never drawn";
  }
}

TEST_F(Store, EachCardRowGetsOneEpicCardWhenItHasNone) {
  for (CardAccess access : {CardAccess::Creature, CardAccess::Skill}) {
    SCOPED_TRACE(Quillmoor::EnumToString(access));
    auto pool = Game::Cards::CardPoolMgr::GetConfig(access);
    ASSERT_TRUE(pool);
    // Everything that is not Epic counts as plain, whatever its rarity. Null entries of the pool
    // are dropped.
    battle::CardConfigList plain, epic;
    for (const auto& card : pool->cards)
      if (card) (card->CardRarity == CardRarity::Epic ? epic : plain).push_back(card);
    // The rows below are built from the first three plain cards and one Epic card, so the pool
    // must hold at least that many.
    ASSERT_GE(plain.size(), 3u);
    ASSERT_FALSE(epic.empty());
    for (int round = 0; round < 20; ++round) {
      // The call changes the row in place, so each round starts again from the same three plain
      // cards.
      battle::CardConfigList row(plain.begin(), plain.begin() + 3);
      store::StoreController::EnsureLegendaryCardForAccess(access, row);
      ASSERT_EQ(row.size(), 3u);
      // Together the two counts show that exactly one card was replaced: of three cards, one is
      // Epic and two still come from the original three.
      EXPECT_EQ(std::count_if(row.begin(), row.end(), [](const auto& c) { return c->CardRarity == CardRarity::Epic; }), 1);
      EXPECT_EQ(std::count_if(row.begin(), row.end(),
                              [&](const auto& c) { return std::find(plain.begin(), plain.begin() + 3, c) != plain.begin() + 3; }),
                2)
          << "two of the drawn cards stay";
    }
    battle::CardConfigList withEpic{plain[0], epic[0], plain[1]};
    // A copy taken before the call; the comparison covers the order as well as the cards.
    const battle::CardConfigList before = withEpic;
    store::StoreController::EnsureLegendaryCardForAccess(access, withEpic);
    EXPECT_EQ(withEpic, before) << "a row holding an Epic card is left as it is";
    // An empty row must stay empty, with no Epic card added to it.
    battle::CardConfigList empty;
    store::StoreController::EnsureLegendaryCardForAccess(access, empty);
    EXPECT_TRUE(empty.empty());
  }
}

TEST_F(Store, ANewStoreFillsItsSlotsAndSavesItsOffersAtOnce) {
  store::SceneStore* shop = OpenStore();
  ASSERT_TRUE(shop && shop->_renderer && shop->_storeController);
  const store::StoreRenderer& renderer = *shop->_renderer;
  const auto cards = Shown(renderer, renderer.CardAlternativePos);
  ASSERT_EQ(cards.size(), 6u);
  for (size_t row = 0; row < 2; ++row) {
    int epic = 0;
    // Row 0 covers indexes 0 to 2 and row 1 covers 3 to 5, which holds because all six slots were
    // just found filled.
    for (size_t i = row * 3; i < row * 3 + 3; ++i) {
      auto* offer = dynamic_cast<store::StoreItemCard*>(cards[i]);
      ASSERT_TRUE(offer && offer->card);
      // The skill row holds skill and ground cards alike.
      EXPECT_EQ(offer->card->cardData->CardClass == Game::Cards::CardClass::Creature, row == 0);
      if (offer->card->cardData->CardRarity == CardRarity::Epic) ++epic;
      EXPECT_EQ(offer->PriceText->text, "$" + std::to_string(offer->Price));
    }
    // At least one and not exactly one, because the draw itself may bring several Epic cards.
    EXPECT_GE(epic, 1) << "row " << row;
  }
  const auto items = Shown(renderer, renderer.RelicAlternativePos);
  // The item row is filled only as far as there are items left to offer: with two left, two slots
  // are expected.
  EXPECT_EQ(items.size(), std::min<size_t>(3, Run().GetPlayer()->ItemManager()->GetTheRestItem().size()));
  for (auto* item : items) {
    auto* relic = dynamic_cast<store::StoreItemRelic*>(item);
    ASSERT_TRUE(relic && relic->item);
    EXPECT_FALSE(Run().GetPlayer()->data.itemData.end() !=
                 std::find(Run().GetPlayer()->data.itemData.begin(), Run().GetPlayer()->data.itemData.end(), relic->itemType))
        << "only items the player does not own";
  }

  // Nothing has been bought and the scene has not been left, so a save found here was written by
  // opening the store.
  auto save = SaveManager::Load();
  ASSERT_TRUE(save);
  EXPECT_EQ(save->currentSceneType, SceneType::Store);
  const auto saved = Saved();
  // Cards are saved first in slot order and the items after them, which is why the same index fits
  // both lists below.
  ASSERT_EQ(saved.offers.size(), cards.size() + items.size());
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(saved.offers[i].offerType, StoreOfferType::Card);
    EXPECT_EQ(saved.offers[i].price, cards[i]->Price);
  }
}

TEST_F(Store, ABoughtCardIsPaidAndDeliveredAndAResumeShowsTheStoreAsSaved) {
  store::SceneStore* shop = OpenStore();
  ASSERT_TRUE(shop && shop->_renderer);
  const auto atOpening = Saved();
  ASSERT_EQ(atOpening.offers.size(), shop->_storeController->Offers().size());
  auto cards = Shown(*shop->_renderer, shop->_renderer->CardAlternativePos);
  ASSERT_FALSE(cards.empty());
  store::StoreItem* offer = cards[1];
  const int price = offer->Price;
  // Read before the purchase, since the offer leaves its slot once it is sold.
  const auto type = dynamic_cast<store::StoreItemCard*>(offer)->card->cardData->CardType;

  // Too poor: nothing happens and the label says so.
  Run().GetPlayer()->data.SetMoney(price - 1);
  // One frame for the label to take the colour that fits the new money.
  Step();
  EXPECT_EQ(offer->PriceText->color, store::StoreRenderer::UnaffordableColor);
  store::StoreController::Current->OnItemClick(offer);
  Step();
  // One coin short, the click must leave all the card offers on the table.
  EXPECT_EQ(Shown(*shop->_renderer, shop->_renderer->CardAlternativePos).size(), cards.size());

  Run().GetPlayer()->data.SetMoney(price + 10);
  Step();
  EXPECT_EQ(offer->PriceText->color, store::StoreRenderer::AffordableColor);
  const size_t deckBefore = Run().GetPlayerCardInventory()->CardList.size();
  store::StoreController::Current->OnItemClick(offer);
  StepSeconds(2.0f, kFrame);
  // The money was set to the price plus 10, so 10 must remain.
  EXPECT_EQ(Run().GetMoney(), 10);
  EXPECT_EQ(Run().GetPlayerCardInventory()->CardList.size(), deckBefore + 1);
  // The new card goes to the end of the deck.
  EXPECT_EQ(Run().GetPlayerCardInventory()->CardList.back()->CardType, type);
  EXPECT_EQ(Shown(*shop->_renderer, shop->_renderer->CardAlternativePos).size(), cards.size() - 1);
  EXPECT_EQ(shop->_storeController->Offers().size(), atOpening.offers.size() - 1);
  EXPECT_EQ(Summary(Saved()), Summary(atOpening)) << "a purchase does not save";
  // Taken from the file before the restart. SetMoney changed only the running game, so the resumed
  // run must show this amount and not the 10 left after the purchase.
  const int moneyAtOpening = SaveManager::Load()->playerData.Money();

  Resume();
  // The restart built a new scene, so the pointer from before is replaced.
  shop = Shop();
  ASSERT_TRUE(shop && shop->_storeController);
  EXPECT_EQ(Summary(shop->_storeController->CaptureSaveData()), Summary(atOpening))
      << "the saved offers at their saved prices, in saved order";
  EXPECT_EQ(Run().GetMoney(), moneyAtOpening);
  const auto again = Shown(*shop->_renderer, shop->_renderer->CardAlternativePos);
  // All the cards are back, the bought one included, because the purchase was not saved.
  ASSERT_EQ(again.size(), cards.size());
  for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i]->Price, atOpening.offers[i].price);

  // Bought again, then saved from the console: the bought offer stays gone.
  Run().GetPlayer()->data.SetMoney(1000);
  store::StoreController::Current->OnItemClick(again[0]);
  StepSeconds(1.0f, kFrame);
  // This save is made after the purchase, so one offer fewer goes to the file, and the following
  // resume must neither restore nor redraw it.
  Game::ConsoleCmds::RunCmds::SaveCMd();
  const auto afterSave = Saved();
  EXPECT_EQ(afterSave.offers.size(), atOpening.offers.size() - 1);
  Resume();
  ASSERT_TRUE(Shop());
  EXPECT_EQ(Summary(Shop()->_storeController->CaptureSaveData()), Summary(afterSave));
  // The first card offer was bought with 1000 in hand, and this time the payment was saved.
  EXPECT_EQ(Run().GetMoney(), 1000 - atOpening.offers[0].price);
}

TEST_F(Store, AFormulaSavedInEitherInputOrderIsFound) {
  // The loaded formulas; the first one serves as the sample.
  const auto& list = Game::Cards::ConfigLoader::MergeSOList;
  ASSERT_TRUE(list && !list->empty());
  const auto& formula = list->front();
  EXPECT_EQ(store::StoreController::FindFormula(formula->cardA, formula->cardB, formula->cardOutput), formula);
  EXPECT_EQ(store::StoreController::FindFormula(formula->cardB, formula->cardA, formula->cardOutput), formula);
  // The inputs alone do not identify a formula: the output has to match too, and an output that
  // does not fit finds nothing.
  EXPECT_FALSE(store::StoreController::FindFormula(formula->cardA, formula->cardB, Game::Cards::CardType::NULL_));
}

TEST_F(Store, RemovalsCost75Then100Then125AndACancelChangesAndSavesNothing) {
  // Declared before the scoped service, so it is destroyed after it and the service never points
  // to a dead picker.
  AnsweringPicker picker;
  Quillmoor::ScopedService<battle::ICardPicker> using_picker(&picker);
  store::SceneStore* shop = OpenStore();
  ASSERT_TRUE(shop);
  auto* remover = shop->gameObject()->GetComponentInChildren<store::StoreButtonForCardDelete>(true);
  ASSERT_TRUE(remover && remover->priceText);
  battle::CardInventory& deck = *Run().GetPlayerCardInventory();
  Game::Rogue::PlayerData& data = Run().GetPlayer()->data;
  // Exactly the sum of the three removals below: 75 + 100 + 125 = 300.
  data.SetMoney(300);
  Step();
  EXPECT_EQ(remover->priceText->text(), "$75");
  EXPECT_EQ(remover->priceText->color(), remover->defaultPriceColor);

  // Cancelled: deck, money, price and save unchanged.
  const auto savedBefore = SaveManager::Load();
  const size_t deckSize = deck.CardList.size();
  remover->StartDelete();
  Step();
  ASSERT_TRUE(picker.open);
  EXPECT_EQ(picker.hint, "Select 1 card to remove");
  EXPECT_EQ(picker.offered.size(), deckSize);
  // A second start while the picker is open must be ignored, which shows as the count staying at
  // 1.
  remover->StartDelete();
  EXPECT_EQ(picker.openings, 1) << "one removal at a time";
  picker.Cancel();
  StepSeconds(0.5f, kFrame);
  EXPECT_EQ(deck.CardList.size(), deckSize);
  EXPECT_EQ(Run().GetMoney(), 300);
  // The 300 was set only in the running game, so a save made by the cancel would put it in the
  // file in place of the amount from the opening.
  EXPECT_EQ(SaveManager::Load()->playerData.Money(), savedBefore->playerData.Money()) << "nothing saved";
  // The flag has to be cleared by the cancel as well, or the removals below could not start.
  EXPECT_FALSE(remover->isDeleting);

  struct Removal {
    int charged, moneyAfter;
    std::string labelAfter;
  };
  // The money runs 300, 225, 125, 0, and after each removal the label already shows the price of
  // the next one, 25 higher. The rows depend on each other and must stay in this order.
  for (const Removal& s : {Removal{75, 225, "$100"}, Removal{100, 125, "$125"}, Removal{125, 0, "$150"}}) {
    SCOPED_TRACE(s.charged);
    const size_t before = deck.CardList.size();
    remover->StartDelete();
    Step();
    ASSERT_TRUE(picker.open);
    auto victim = picker.offered.front();
    picker.Answer({victim});
    StepSeconds(0.5f, kFrame);
    EXPECT_EQ(deck.CardList.size(), before - 1);
    // The deck lists card data while the picker offers card objects, so the removed card is looked
    // up by its cardData.
    EXPECT_EQ(std::count(deck.CardList.begin(), deck.CardList.end(), victim->cardData), 0);
    EXPECT_EQ(Run().GetMoney(), s.moneyAfter);
    EXPECT_EQ(remover->priceText->text(), s.labelAfter);
    auto save = SaveManager::Load();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->playerData.Money(), s.moneyAfter) << "each removal saves";
    EXPECT_EQ(save->currentSceneType, SceneType::Store);
    // A removal is not an offer, so the saved store still holds as many offers as the running one.
    EXPECT_EQ(Saved().offers.size(), shop->_storeController->Offers().size());
  }
  // No money is left and the next removal costs 150.
  EXPECT_EQ(remover->priceText->color(), store::StoreButtonForCardDelete::UnaffordableColor);
  remover->StartDelete();
  Step();
  // One cancelled opening and three answered ones; the last start added none.
  EXPECT_EQ(picker.openings, 4) << "too poor: the button only refreshes its label";
}

}  // namespace
