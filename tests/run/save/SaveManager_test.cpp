/*
 * Plays a run part way, saves it, and checks what comes back, by comparing either the text of the
 * save file or the state of a resumed run. A test brings the run to a chosen state, calls
 * SaveCurrent, then reads the record with SaveManager::Load or goes on through ResumeFromSave. The
 * engine's generator and the shuffle's generator are shared by the whole process, so the order of
 * draws around a save matters. The last two tests turn to damage: Mutator spoils a valid save in
 * thousands of ways, and a forked child is killed while it writes.
 */
#include "run/save/SaveManager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"
#include "cards/CardFactory.h"
#include "battle/CardInventory.h"
#include "engine/Random.h"
#include "framework/ListExtensions.h"
#include "run/RunTestSupport.h"
#include "support/LogCapture.h"

namespace {

using Game::Rogue::SaveData;
using Game::Rogue::SaveManager;
using Game::Rogue::SceneDataBridge;
using Game::Scene::SceneType;
using Game::Scene::Battle::BattleType;
using Json = nlohmann::ordered_json;

class SaveManagerTest : public runtests::RunTest {
 protected:
  // A run some way in: nodes visited, money spent, cards and items gained.
  void PlayAWhile() {
    // The map and player used below belong to the started run, so this comes first. A failed
    // ASSERT further down leaves just this helper, and the calling test goes on.
    StartRun();
    auto* map = rogue->mapManager->GetMap();
    for (int l = 1; l <= 3; ++l) {
      auto* layer = map->GetLayer(l);
      Game::Scene::OverWorld::MapNode* next = nullptr;
      // There is no break, so the last selectable node of the layer is the one visited.
      for (const auto& node : layer->nodes)
        if (node->IsSelectable()) next = node.get();
      ASSERT_NE(next, nullptr);
      layer->Visit(next);
    }
    rogue->player->data.CostMoney(30);
    rogue->player->data.SetHealth(3);
    rogue->player->AddItem(Game::ITEM::ItemType::Cola);
    rogue->GetPlayerCardInventory()->AddCard(Game::Cards::CardFactory::CreateCardData(Game::Cards::CardType::PeaShooter));
    // The configs are dropped; the draws are made for the mark they leave on the run.
    for (int i = 0; i < 3; ++i) rogue->GetNextBattleConfig(BattleType::Normal);
    // Moves the generator away from its seeded start, so a resume that restored the seed alone
    // would give other numbers.
    for (int i = 0; i < 17; ++i) engine::Random::NextUInt();
  }
  // Each call draws from the run's card pools and so changes what a later save holds: call it once
  // and pass the same result to each save being compared. The middle group is empty on purpose,
  // between one of creatures and one of skills. A pool that gives nothing yields an empty group.
  Game::Scene::Battle::RewardGroups Rewards() {
    auto first = rogue->GetRandomCardDatas(Game::Cards::CardAccess::Creature, 3);
    auto second = rogue->GetRandomCardDatas(Game::Cards::CardAccess::Skill, 2);
    return {first.value_or(Game::Scene::Battle::CardConfigList{}), {}, second.value_or(Game::Scene::Battle::CardConfigList{})};
  }
};

TEST_F(SaveManagerTest, ASaveReadAndWrittenAgainIsTheSameFile) {
  PlayAWhile();
  const auto rewards = Rewards();
  Game::Rogue::StoreSaveData store;
  store.offers.push_back({Game::Rogue::StoreOfferType::Card, Game::Cards::CardType::Sunflower, 55});
  store.offers.push_back({Game::Rogue::StoreOfferType::Relic, Game::Cards::CardType::NULL_, 120});
  const std::vector<SceneType> chain{SceneType::Chest, SceneType::CardOption};
  ASSERT_TRUE(rogue->SaveCurrent(SceneType::Store, nullptr, &rewards, &store, &chain));
  const std::string first = SaveText();
  auto loaded = SaveManager::Load();
  ASSERT_NE(loaded, nullptr);
  // Writes the loaded record straight back, with no run involved, so a field lost or reordered in
  // reading or writing shows up as a text difference.
  ASSERT_TRUE(Quillmoor::SaveUtils::Save(SaveManager::SaveName, *loaded));
  EXPECT_EQ(SaveText(), first);

  // And through a resumed run, saving where it stands.
  ResumeFromSave();
  // The rewards, store and chain are the same objects as in the first save, so a difference in the
  // text points to state the resumed run failed to restore.
  ASSERT_TRUE(rogue->SaveCurrent(SceneType::Store, nullptr, &rewards, &store, &chain));
  EXPECT_EQ(SaveText(), first);
}

TEST_F(SaveManagerTest, AResumedRunContinuesTheSavedRunExactly) {
  PlayAWhile();
  auto battle = rogue->GetNextBattleConfig(BattleType::Elite);
  ASSERT_NE(battle, nullptr);
  // The creature pool has drawn six ahead and handed out two.
  ASSERT_EQ(rogue->GetRandomCardDatas(Game::Cards::CardAccess::Creature, 2).value_or(Game::Scene::Battle::CardConfigList{}).size(), 2u);
  const std::vector<SceneType> chain{SceneType::CardOption};
  // The events shown on the layer in play, which its next events leave out.
  rogue->shownEventLayer = 2;
  rogue->shownEventIds = {"event_bank", "event_painting"};
  // An item that pays every so many cards has counted three, in earlier battles.
  rogue->player->AddItem(Game::ITEM::ItemType::Scallion);
  ASSERT_NE(rogue->player->ItemManager(), nullptr);
  rogue->player->ItemManager()->SetCounter(Game::ITEM::ItemType::Scallion, 3);
  ASSERT_TRUE(rogue->SaveCurrent(SceneType::Battle, battle, nullptr, nullptr, &chain));
  // From here to the resume, the live run goes on past the save point and supplies the expected
  // values.
  const int seed = rogue->Seed, fights = rogue->FightCount;
  const Json map = rogue->mapManager->GetMap()->ToSaveData().ToJson();
  const Json player = rogue->player->data.ToJson();
  std::vector<uint32_t> expected;
  // These draws come after the save, so they are the numbers a resumed run must give next. The
  // checks below repeat the same order (numbers, shuffles, rewards), because an earlier draw can
  // move a generator that a later step uses.
  for (int i = 0; i < 100; ++i) expected.push_back(engine::Random::NextUInt());
  // The deck's shuffles continue too, from a generator that had drawn before the save.
  auto shuffled = [] {
    std::vector<int> deck(30);
    for (int i = 0; i < 30; ++i) deck[static_cast<size_t>(i)] = i;
    // The passes work on one deck, so a wrong state in the first pass carries into the later ones.
    for (int pass = 0; pass < 3; ++pass) Quillmoor::ListExtensions::Shuffle(deck);
    return deck;
  };
  const auto expectedDeck = shuffled();
  // And the card pools hand out what they had drawn ahead, then draw on alike.
  auto rewards = [this] {
    std::vector<Game::Cards::CardType> types;
    // Nine is more than the six drawn ahead, so the call uses up what the pool still holds and
    // then needs fresh draws. Both halves must match after the resume.
    for (const auto& card : rogue->GetRandomCardDatas(Game::Cards::CardAccess::Creature, 9).value_or(Game::Scene::Battle::CardConfigList{}))
      types.push_back(card->CardType);
    return types;
  };
  const auto expectedRewards = rewards();
  // Wiped in the live run, so the values checked at the end can come from nowhere but the save.
  rogue->shownEventLayer = -1;
  rogue->shownEventIds.clear();

  // Both generators are moved to unrelated states; without this, a resume that restored neither
  // could go unnoticed.
  engine::Random::InitState(12345);  // whatever happened since
  Quillmoor::ListExtensions::Seed(4321);
  ResumeFromSave();
  std::vector<uint32_t> drawn;
  for (int i = 0; i < 100; ++i) drawn.push_back(engine::Random::NextUInt());
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(shuffled(), expectedDeck);
  EXPECT_EQ(rewards(), expectedRewards);
  EXPECT_EQ(rogue->Seed, seed);
  EXPECT_EQ(rogue->FightCount, fights);
  EXPECT_EQ(rogue->mapManager->GetMap()->ToSaveData().ToJson(), map);
  EXPECT_EQ(rogue->player->data.ToJson(), player);
  EXPECT_EQ(rogue->shownEventLayer, 2);
  EXPECT_EQ(rogue->shownEventIds, (std::vector<std::string>{"event_bank", "event_painting"}));
  EXPECT_TRUE(rogue->player->OwnsItem(Game::ITEM::ItemType::Cola));
  EXPECT_EQ(rogue->player->ItemManager()->GetCounter(Game::ITEM::ItemType::Scallion), 3) << "it counts on from there";
  const SaveData& save = *SceneDataBridge::saveData;
  EXPECT_EQ(save.currentSceneType, SceneType::Battle);
  EXPECT_EQ(save.pendingSceneChain, chain);
  // The config is rebuilt from the record and need not be the same object, so name and type are
  // compared and not the pointer.
  auto resumedBattle = SaveManager::LoadBattleConfig(&save);
  ASSERT_NE(resumedBattle, nullptr);
  EXPECT_EQ(resumedBattle->name, battle->name);
  EXPECT_EQ(resumedBattle->battleType, BattleType::Elite) << "the type it was drawn as";
}

TEST_F(SaveManagerTest, AFormulaUnlockedInTheRunStaysUnlockedInTheResumedRun) {
  StartRun();
  auto* formulas = rogue->player->FormulaManager();
  // A copy, taken before the unlock, so its size still counts the target in the last check.
  auto locked = formulas->GetLockedFormulas();
  ASSERT_FALSE(locked.empty()) << "the authored formulas include a locked one";
  const auto target = locked.front();
  ASSERT_TRUE(formulas->UnlockFormula(target));
  const auto unlocked = rogue->player->data.unlockedFormulaData;
  ASSERT_TRUE(rogue->SaveCurrent());

  ResumeFromSave();
  // The manager is fetched again from the resumed run's player, and the formula is found by its
  // two inputs and its output, since pointers from before the resume say nothing about the new
  // run.
  auto restored = rogue->player->FormulaManager()->FindFormula(target->cardA, target->cardB, target->cardOutput);
  ASSERT_TRUE(restored);
  EXPECT_FALSE(restored->IsLocked);
  EXPECT_EQ(rogue->player->data.unlockedFormulaData, unlocked);
  EXPECT_EQ(rogue->player->FormulaManager()->GetLockedFormulas().size(), locked.size() - 1);
}

// The campfire's upgrades are the deck card's for good: the save says the
// upgraded figure whether or not a card object over the deck's record is still
// alive, and the continued run's deck reads it, with no card object built yet.
TEST_F(SaveManagerTest, AnUpgradedDeckCardIsSavedAndContinuedWithItsUpgradeWhateverCardObjectsLive) {
  using Game::Cards::CardData;
  struct Row {
    const char* skill;
    // A pointer to the getter of the one figure this skill changes, so a single loop can check all
    // the rows.
    int (CardData::*figure)() const;
  };
  const Row rows[] = {{"upgrade_attack", &CardData::AttackDamage},
                      {"upgrade_range", &CardData::AttackRange},
                      {"upgrade_attackMultiplier", &CardData::AttackMultiplier}};
  StartRun();
  auto* deck = rogue->GetPlayerCardInventory();
  const size_t first = deck->CardList.size();
  std::vector<int> upgraded;
  for (const Row& row : rows) {
    // Each skill gets a record of its own, so one upgrade can't hide the absence of another.
    auto record = Game::Cards::CardFactory::CreateCardData(Game::Cards::CardType::PeaShooter);
    ASSERT_TRUE(record);
    deck->AddCard(record);
    const int base = ((*record).*row.figure)();
    // As the campfire grants it: through a card object over the deck's own record,
    // which goes when the scene does.
    auto card = Game::Cards::CardFactory::CreateCard(record);
    ASSERT_TRUE(card->SkillManager()->AddCardSkill(row.skill, true));
    // Read from the deck's record and not from the card object, because the record is what gets
    // saved.
    upgraded.push_back(((*record).*row.figure)());
    // A skill that changed nothing would let the later comparisons pass without proving anything.
    ASSERT_NE(upgraded.back(), base) << row.skill;
  }
  ASSERT_TRUE(rogue->SaveCurrent());
  const std::string withoutCards = SaveText();
  {
    // Kept in a named variable so that the card objects stay alive through the save below.
    const auto live = deck->GetCard();  // a card object over every deck record
    ASSERT_TRUE(rogue->SaveCurrent());
    EXPECT_EQ(SaveText(), withoutCards);
  }

  ResumeFromSave();
  const auto& resumed = rogue->GetPlayerCardInventory()->CardList;
  // The added records follow the starting deck: if that had 10 cards, the rows would sit at
  // indexes 10, 11 and 12.
  ASSERT_EQ(resumed.size(), first + std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(((*resumed[first + i]).*rows[i].figure)(), upgraded[i]) << rows[i].skill;
  ASSERT_TRUE(rogue->SaveCurrent());
  EXPECT_EQ(SaveText(), withoutCards);
}

TEST_F(SaveManagerTest, TheCheckpointRecordsOnlyWhatItsSceneNeeds) {
  StartRun();
  auto battle = rogue->GetNextBattleConfig(BattleType::Normal);
  // Two groups that both end up without cards: one is empty from the start, the other holds a null
  // card.
  Game::Scene::Battle::RewardGroups rewards{{}, {nullptr}};
  ASSERT_TRUE(rogue->SaveCurrent(SceneType::CardOption, battle, &rewards));
  auto saved = SaveManager::Load();
  EXPECT_FALSE(saved->battleConfigName) << "a battle is named only for the battle scene";
  EXPECT_FALSE(saved->storeSaveData);
  // Groups keep their number and position even when they hold no cards.
  ASSERT_EQ(saved->cardOptionRewards.size(), 2u);
  EXPECT_TRUE(saved->cardOptionRewards[0].cardTypes.empty());
  EXPECT_TRUE(saved->cardOptionRewards[1].cardTypes.empty()) << "missing cards are skipped";
  ASSERT_EQ(SaveManager::LoadCardOptionRewards(saved.get()).size(), 2u) << "an empty group stays";

  // The store scene is saved with no store data passed, which must still write a list.
  ASSERT_TRUE(rogue->SaveCurrent(SceneType::Store, nullptr));
  EXPECT_NE(SaveText().find("\"offers\": []"), std::string::npos) << "an empty offer list, never null";
  EXPECT_EQ(SaveManager::Load()->mapSaveData.MapIndex, 0);
}

TEST_F(SaveManagerTest, ASparseRecordReadsBackWithItsDefaults) {
  // The size is kept consistent: x 4 and y 3 give a length of sqrt(16 + 9) = 5.
  const Json sparse = Json::parse(R"({"seed": 77, "playerData": {"MaxHealth": 5, "Health": 3},
                                      "mapSaveData": {"size": {"x": 4, "y": 3, "magnitude": 5.0}}})");
  const SaveData data = SaveData::FromJson(sparse);
  EXPECT_EQ(data.currentSceneType, SceneType::Battle);
  EXPECT_FALSE(data.battleConfigName);
  EXPECT_TRUE(data.cardOptionRewards.empty());
  EXPECT_TRUE(data.pendingSceneChain.empty());
  EXPECT_EQ(data.randomStateJson, "");
  EXPECT_EQ(data.shownEventLayer, -1) << "no event shown";
  EXPECT_TRUE(data.shownEventIds.empty());
  EXPECT_TRUE(data.itemCounters.empty()) << "the items count from their template's value";
  EXPECT_EQ(data.playerData.storeCardDeletePrice, 0) << "given its default when the player starts";
  // StartRun takes the run from the record in the bridge. Each start in this test gets a fresh
  // copy, so nothing a run does to its record reaches the next start or the checks on data.
  SceneDataBridge::saveData = std::make_shared<SaveData>(data);
  StartRun();
  EXPECT_EQ(rogue->player->data.storeCardDeletePrice, 75);
  EXPECT_EQ(rogue->Seed, 77);
  engine::Random::InitState(77);
  // The first number after seeding with 77. The check after the next StartRun holds only if that
  // start leaves the generator exactly where InitState(77) does.
  const uint32_t reseeded = engine::Random::NextUInt();
  SceneDataBridge::saveData = std::make_shared<SaveData>(data);
  StartRun();
  EXPECT_EQ(engine::Random::NextUInt(), reseeded) << "an empty random state reseeds from the seed";
  EXPECT_FALSE(data.shuffleState);
  // Puts the shuffle in a known state before the start, so that a reseed by StartRun would show as
  // a changed state.
  Quillmoor::ListExtensions::Seed(5);
  const auto shuffle = Quillmoor::ListExtensions::GetState();
  SceneDataBridge::saveData = std::make_shared<SaveData>(data);
  StartRun();
  EXPECT_EQ(Quillmoor::ListExtensions::GetState(), shuffle) << "a save without a shuffle state leaves the shuffle as it is";
}

// Every kind of damage a save file may take, applied to one valid save.
class Mutator {
 public:
  // Collect runs in the body, once pointers_ has been constructed, and starts from the empty
  // pointer, which stands for the root.
  Mutator(uint32_t seed, const Json& valid) : rng_(seed), valid_(valid), text_(valid.dump(2)) {
    Collect(valid_, Json::json_pointer());
  }

  // Damage to the text, or to the parsed record (which need not be written and read
  // again to reach the record's reader).
  struct Damage {
    // When set, this is the damage and json is unused; when empty, json holds the damaged record.
    std::optional<std::string> text;
    Json json;
    std::string Text() const { return text ? *text : json.dump(2); }
  };

  // Works on copies, so each damage starts from the same valid save and damages don't pile up.
  // Pick(8) gives 0 to 7, and default takes the 7.
  Damage Mutate() {
    switch (Pick(8)) {
      case 0: {  // bytes flipped
        std::string out = text_;
        // One to four flips of a single bit each. Two flips may hit the same bit and cancel out,
        // so the text can come back undamaged.
        for (int n = 1 + Pick(4); n > 0; --n)
          out[static_cast<size_t>(Pick(static_cast<int>(out.size())))] ^= static_cast<char>(1 << Pick(8));
        return {out, {}};
      }
      // The length kept runs from 0 to one less than the whole, so at least the last character
      // goes and the text may be empty.
      case 1: return {text_.substr(0, static_cast<size_t>(Pick(static_cast<int>(text_.size())))), {}};  // cut short
      case 2: return WithValue(WrongTypeValue());
      case 3: {  // a member missing
        // Collect leaves out the root, so a parent and a last token exist for every pointer.
        const Json::json_pointer& at = AnyPointer();
        Json copy = valid_;
        Json& parent = copy[at.parent_pointer()];
        // The last token is text. In an object it is the key to erase; in an array "2" has to
        // become index 2 first.
        if (parent.is_object()) parent.erase(at.back());
        else parent.erase(static_cast<size_t>(std::stoul(at.back())));
        return {std::nullopt, std::move(copy)};
      }
      case 4: {  // a member line duplicated in the text
        // The quote found may open or close a key or a string, so the repeated piece can be a
        // whole member or a fragment. Starting at the first quote of a line reading "seed": 77,
        // the result holds that line twice. Past the last quote nothing is found, and the text is
        // returned as it was.
        const size_t at = text_.find('"', static_cast<size_t>(Pick(static_cast<int>(text_.size()))));
        if (at == std::string::npos) return {text_, {}};
        const size_t end = text_.find('\n', at);
        return {text_.substr(0, end) + "\n" + text_.substr(at, end - at) + text_.substr(end), {}};
      }
      case 5: {  // huge numbers
        // Values at and just past the limits of 32-bit integers, the largest unsigned 64-bit one,
        // doubles far beyond both, a fraction and a negative zero. The Pick below must match the
        // number of entries.
        static const Json huge[] = {1e300,      -1e300,     2147483648LL, -2147483649LL, 4294967296LL,
                                    18446744073709551615ULL, 2147483647, -2147483647 - 1, 1.5, -0.0};
        return WithValue(huge[Pick(10)]);
      }
      case 6: {  // unknown card and item types
        Json copy = valid_;
        auto& cards = copy["playerData"]["inventoryData"];
        // An empty deck is skipped, because Pick would give 0 and indexing an empty array here
        // would add an element.
        if (!cards.empty()) cards[static_cast<size_t>(Pick(static_cast<int>(cards.size())))]["CardType"] = 90000 + Pick(50);
        copy["playerData"]["itemData"].push_back(5000 + Pick(50));
        copy["cardOptionRewards"].push_back(Json{{"cardTypes", Json::array({-77, 123456})}});
        return {std::nullopt, std::move(copy)};
      }
      default: {  // two members of the wrong type
        Json copy = valid_;
        copy[AnyPointer()] = WrongTypeValue();
        const Json::json_pointer& second = AnyPointer();
        // The first write may have removed the second place. With /playerData turned into -1,
        // /playerData/Health no longer exists, and writing through that pointer would throw.
        if (copy.contains(second)) copy[second] = WrongTypeValue();
        return {std::nullopt, std::move(copy)};
      }
    }
  }

 private:
  // Gives 0 to n - 1, and 0 for an empty range, which avoids a remainder by zero. Plain remainder
  // on mt19937 repeats the same sequence for a seed, so a failing mutation number can be found
  // again.
  int Pick(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
  // The type is wrong for many members but not all: -1 or 0 on a numeric member tests the value
  // instead.
  Json WrongTypeValue() {
    switch (Pick(7)) {
      case 0: return "text";
      case 1: return Json::array({1, "x"});
      case 2: return Json::object({{"a", 1}});
      case 3: return nullptr;
      case 4: return true;
      case 5: return -1;
      default: return 0;
    }
  }
  // Each place in the record is equally likely, so a long array attracts most of the damage. The
  // reference stays valid because pointers_ doesn't change after construction.
  const Json::json_pointer& AnyPointer() { return pointers_[static_cast<size_t>(Pick(static_cast<int>(pointers_.size())))]; }
  Damage WithValue(const Json& value) {
    Json copy = valid_;
    copy[AnyPointer()] = value;
    return {std::nullopt, std::move(copy)};
  }
  // Records containers as well as their contents, parent first: {"seed": 77, "a": [5]} gives
  // /seed, /a and /a/0.
  void Collect(const Json& json, const Json::json_pointer& at) {
    if (!at.empty()) pointers_.push_back(at);
    if (json.is_object())
      for (auto it = json.begin(); it != json.end(); ++it) Collect(it.value(), at / it.key());
    else if (json.is_array())
      for (size_t i = 0; i < json.size(); ++i) Collect(json[i], at / i);
  }

  std::mt19937 rng_;
  Json valid_;
  const std::string text_;
  std::vector<Json::json_pointer> pointers_;
};

TEST_F(SaveManagerTest, TenThousandDamagedSavesLoadToAClearErrorOrASoundRun) {
  PlayAWhile();
  // Three cards stand for the deck; each card record is the same shape.
  auto* deck = rogue->GetPlayerCardInventory();
  while (deck->CardList.size() > 3) deck->RemoveCard(deck->CardList.back());
  const auto rewards = Rewards();
  Game::Rogue::StoreSaveData store;
  store.offers.push_back({Game::Rogue::StoreOfferType::Formula, Game::Cards::CardType::PeaShooter, 80});
  const std::vector<SceneType> chain{SceneType::CardOption};
  ASSERT_TRUE(rogue->SaveCurrent(SceneType::Store, nullptr, &rewards, &store, &chain));
  const Json valid = Json::parse(SaveText());
  // A copy, since StartRun inside the loop may replace the run it was taken from.
  const auto rooms = rogue->currentMapConfig->_roomConfigs;

  engine::Log::SetPrintLevel(static_cast<engine::LogLevel>(3));
  // Puts the print level back on the way out, even when an ASSERT leaves the test early.
  struct RestorePrinting {
    ~RestorePrinting() { engine::Log::SetPrintLevel(engine::LogLevel::Warning); }
  } restore;
  testsupport::LogCapture log;
  Mutator mutator(20260101, valid);
  int loaded = 0, refused = 0;
  for (int i = 0; i < 10000; ++i) {
    const Mutator::Damage damage = mutator.Mutate();
    // Cleared each round, so the message looked for below belongs to this mutation.
    log.Clear();
    std::shared_ptr<SaveData> save;
    // Damaged text has to go through the file. Damaged records mostly skip it, with one round in
    // twenty taking the full path.
    if (damage.text || i % 20 == 0) {
      // Through the file, as the menu reads it.
      ASSERT_TRUE(Quillmoor::SaveUtils::SaveText(SaveManager::SaveName, damage.Text()));
      save = SaveManager::Load();
    } else {
      try {
        // Only JSON exceptions count as a refusal; another type would escape the loop and fail the
        // test. The handler logs the same words as the file path, so one check covers both.
        save = std::make_shared<SaveData>(SaveData::FromJson(damage.json));
      } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("Load failed: ") + e.what());
      }
    }
    if (!save) {
      ++refused;
      EXPECT_TRUE(log.Contains("Load failed: ")) << "mutation " << i << " was refused without a word";
      continue;
    }
    ++loaded;
    // What a resume does with the record: the map always, the player often, the
    // whole run now and then.
    Game::Scene::OverWorld::Map map(save->mapSaveData, rooms);
    // Rounds 0, 500, 1000 and so on start a whole run, twenty at most; the other multiples of ten
    // set up just a player.
    if (i % 500 == 0) {
      SceneDataBridge::saveData = save;
      StartRun();
      ASSERT_NE(rogue->player, nullptr);
      EXPECT_GT(rogue->player->data.Health(), 0);
      EXPECT_LE(rogue->player->data.Health(), rogue->player->data.MaxHealth());
      // The result is dropped: what matters is that the call and the save after it get through a
      // damaged record.
      SaveManager::LoadBattleConfig(save.get());
      rogue->SaveCurrent();
    } else if (i % 10 == 0) {
      Game::Rogue::Player player;
      player.Init(save->playerData);
      EXPECT_GT(player.data.Health(), 0);
    }
    SaveManager::LoadCardOptionRewards(save.get());
    // This may change the engine's generator, but the mutator draws from its own, so later damages
    // don't depend on it.
    rogue->RestoreRandomState(save.get());
  }
  // Both floors keep the test from going hollow, as it would if nearly every save were refused or
  // nearly every one accepted.
  EXPECT_GT(loaded, 500) << "many damages leave a playable record";
  EXPECT_GT(refused, 500);
}

TEST_F(SaveManagerTest, AKillDuringTheWriteLeavesThePreviousSaveWhole) {
  PlayAWhile();
  // A big deck makes each write long enough to be cut at many points.
  for (int i = 0; i < 400; ++i)
    rogue->GetPlayerCardInventory()->AddCard(Game::Cards::CardFactory::CreateCardData(Game::Cards::CardType::Sunflower));
  ASSERT_TRUE(rogue->SaveCurrent(SceneType::OverWorld, nullptr));
  const std::string before = SaveText();
  rogue->player->data.SetMoney(999);
  ASSERT_TRUE(rogue->SaveCurrent(SceneType::OverWorld, nullptr));
  const std::string after = SaveText();
  ASSERT_NE(before, after);
  // Puts the first text back, so a child killed before its first write finishes still leaves one
  // of the two known texts.
  ASSERT_TRUE(Quillmoor::SaveUtils::SaveText(SaveManager::SaveName, before));

  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    // The child works on its own copy of the run but writes the same save file.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Has no end, so the child can't fall through into the parent's checks; the kill is what
      // stops it.
      for (int money = 0;; ++money) {
        // The two sums must reproduce the two known texts: 999 gives after, and 70 has to equal
        // the money left by PlayAWhile. Changing the cost there means changing this number too.
        rogue->player->data.SetMoney(money % 2 ? 999 : 70);
        rogue->SaveCurrent(SceneType::OverWorld, nullptr);
      }
    }
    // Waits 200 to 20199 microseconds, so the kill lands at varying points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 20000));
    kill(child, SIGKILL);
    int status = 0;
    // The file is read once the child is really gone; until then it could still be writing.
    waitpid(child, &status, 0);
    const std::string now = SaveText();
    EXPECT_TRUE(now == before || now == after) << "round " << round << ": a save that is neither";
    auto save = SaveManager::Load();
    ASSERT_NE(save, nullptr) << "round " << round << ": the save is no longer whole";
    EXPECT_GE(save->playerData.inventoryData.size(), 400u);
  }
}

}  // namespace
