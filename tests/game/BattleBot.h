// A plain bot that plays one authored battle of the game headless through the
// "Main" scene with the starting deck: each turn it plays every card the sun
// allows onto a free lawn cell in front of the enemies (shooters behind, walls
// and melee cards in the way, sun makers out of the way), then ends the turn.
// Everything random is seeded from the deck order (the shared generator, the
// list shuffle and the opening draw pile), so one deck order is one battle,
// frame for frame. The frames pass on the headless clock that skips those in
// which nothing is due, unless a battle asks for every frame. Free of the test
// framework: the content tests and the battle benchmarks all play with it, so
// the benchmarks time exactly what the tests check.
#pragma once
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "battle/CardPileDisplayer.h"
#include "battle/DeckManager.h"
#include "battle/EnemyGenerator.h"
#include "battle/HandManager.h"
#include "battle/RecordingRun.h"
#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateDefault.h"
#include "battle/states/StateDisplay.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/config/ConfigLoader.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/HeadlessClock.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "framework/Service.h"
#include "framework/ListExtensions.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "game/OpponentSpeech.h"
#include "run/RogueManager.h"
#include "skills/CS_Charge.h"
#include "support/EngineReset.h"

namespace battlebot {

namespace battle = Game::Scene::Battle;
using Game::Cards::CardDriver;
using Game::Cards::CardType;
using engine::Input;

// Resource paths of the battle assets under an asset root, sorted:
// "BattleConfig/Court/Battle/court_weak_1".
inline std::vector<std::string> BattlePaths(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root / Game::Cards::ConfigLoader::BattleConfigPath)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    fs::path relative = fs::relative(entry.path(), root);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

inline std::string AssetName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// How the frames of a played battle pass: every frame of 1/60 s, or the
// headless clock that passes the frames in which nothing is due. Both play the
// same battle; the second runs a fraction of the frames.
enum class Clock { FixedSteps, SkipIdle };

// One battle to play.
struct BotBattle {
  std::string path;                // resource path of the battle asset
  unsigned deckOrder = 0;          // seeds the deck order and every generator
  std::vector<CardType> drawOrder;  // when given, the opening draw pile, first drawn first
  int turnLimit = 40;
  Clock clock = Clock::SkipIdle;
  std::function<void()> afterFrame;  // called after every frame that passes, run or idle
  std::function<void()> beforeBattle;  // called once "Main" is built, before the battle starts
  // Called before every frame counted in BotOutcome::frames runs: a census can ask the clock why it is due.
  std::function<void(const engine::HeadlessClock&)> beforeFrame;
};

struct BotOutcome {
  bool won = false;
  bool lost = false;
  int turns = 0;
  int healthLost = 0;
  int healthLeft = 0;
  std::string fault;  // what kept the bot from playing on, if anything
  int missedPlays = 0;  // cards played that were not found on their cell afterwards
  // Frames run from the first player turn on, and the slowest of them (monotonic time).
  long long frames = 0;
  double worstFrameMs = 0.0;
  // Each of those frames' CPU time in milliseconds, in the order they ran.
  std::vector<float> frameMs;
  // The frames over a millisecond, by what the bot was doing when they ran.
  std::map<std::string, int> slowFrames;
  // The game's start-up before the battle: the registry load and the scene build (CPU time).
  double startMs = 0.0;
  bool Ended() const { return won || lost; }
};

// CPU time of this thread in milliseconds: on a shared machine the wall clock
// also counts the time other processes had the core. A system call each read.
inline double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The monotonic clock in milliseconds, read without a system call: what a
// single frame takes, as the player would wait for it.
inline double FrameClockMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// FNV-1a over what a player could see change from one frame to the next: the
// frame, the shared generator, the sun, the player's health, the hand and every
// card on the board with its numbers and its place in the world.
inline std::uint64_t BoardHash() {
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  auto mixInt = [&mix](std::int64_t value) { mix(&value, sizeof value); };
  auto mixCard = [&](const Game::Cards::CardData& data) {
    mixInt(static_cast<int>(data.CardType));
    mixInt(data.IsEnemy);
    mixInt(data.Health());
    mixInt(data.Defence());
    mixInt(data.AttackDamage());
  };
  mixInt(engine::Time::frameCount);
  const engine::RandomState random = engine::Random::GetState();
  mix(&random, sizeof random);
  if (auto* manager = battle::BattleManager::Instance()) mixInt(manager->GetSunCount());
  if (auto* rogue = Game::Rogue::RogueManager::Instance(); rogue && rogue->player)
    mixInt(rogue->player->data.Health());
  if (auto* hand = battle::HandManager::Instance())
    for (const auto& card : hand->GetAllHandsCard())
      if (card && card->cardData) mixCard(*card->cardData);
  if (auto* grid = battle::GridManager::Instance())
    for (const auto& cell : grid->grids) {
      CardDriver* driver = cell ? cell->GetCardDriver() : nullptr;
      if (!driver || !driver->GetCard() || !driver->GetCard()->cardData) continue;
      mixInt(cell->Row * 100 + cell->Col);
      mixCard(*driver->GetCard()->cardData);
      const glm::vec3 position = driver->transform().position();
      mix(&position, sizeof position);
    }
  return hash;
}

class BattleBot {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // The game's own battle reader back in place of the bot's.
  ~BattleBot() { battle::BattleConfig::RegisterLoader(); }

  BotOutcome Play(const BotBattle& setup) {
    setup_ = &setup;
    clock_ = engine::HeadlessClock(kFrame, setup.clock == Clock::SkipIdle);
    timing_ = false;
    testsupport::ResetStatics();
    game::GameBootstrap::RegisterAll();
    // "Main" plays the battle named tutorial: hand it the battle to play.
    const std::string target = setup.path;
    Game::Cards::ConfigLoader::SetBattleConfigReader(
        [target](const Quillmoor::AssetFile& asset) -> std::shared_ptr<const battle::BattleConfig> {
          if (asset.name != battle::BattleManager::TutorialBattleName) return battle::BattleConfig::Read(asset);
          auto file = Quillmoor::LoadAssetFile("BattleConfig", target);
          return file ? battle::BattleConfig::Read(*file) : nullptr;
        });
    run_ = battletests::RecordingRun{};
    lost_ = false;
    engine::Random::InitState(static_cast<int32_t>(setup.deckOrder) + 1);
    Quillmoor::ListExtensions::Seed(setup.deckOrder + 1);
    outcome_ = BotOutcome{};
    const double startUp = ThreadCpuMs();
    game::BattleSceneBuilder::SetBattleName("tutorial");
    if (!game::GameBootstrap::Start("Main")) {
      outcome_.fault = "the game did not start";
      return outcome_;
    }
    outcome_.startMs = ThreadCpuMs() - startUp;
    if (setup.beforeBattle) setup.beforeBattle();
    // The win is recorded instead of leading on to the next battle.
    run_.randomCards = [](Game::Cards::CardAccess access, int count) -> std::optional<battle::CardConfigList> {
      auto* rogue = Game::Rogue::RogueManager::Instance();
      return rogue ? rogue->GetRandomCardDatas(access, count) : std::nullopt;
    };
    Quillmoor::ScopedService<battle::IBattleRun> installed(&run_);
    // The deck in an order of our own, before the opening hand is dealt.
    Quillmoor::Event::EventMgr::AddListener<EventDefine_Game::BeforeDrawInitialCard>(
        [this](EventDefine_Game::BeforeDrawInitialCard*) { OrderDrawPile(); });
    // The hit that would end the run is recorded and taken back, so that the
    // battle stays on screen to be reported.
    Quillmoor::Event::EventMgr::AddListener<Game::Events::GameEvent::GameEventMessage::OnPlayerHurt>(
        [this](Game::Events::GameEvent::GameEventMessage::OnPlayerHurt* hurt) {
          auto* rogue = Game::Rogue::RogueManager::Instance();
          if (!hurt || !rogue || !rogue->player || hurt->hurtValue < rogue->player->data.Health()) return;
          lost_ = true;
          hurt->hurtValue = 0;
        },
        1000);
    StepSeconds(3.0f);
    gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
    manager_ = battle::BattleManager::Instance();
    // A lost run leaves for the menu, taking the run manager with it.
    engine::Ref<Game::Rogue::RogueManager> rogue(Game::Rogue::RogueManager::Instance());
    auto health = [&] { return lost_ ? 0 : rogue && rogue->player ? rogue->player->data.Health() : 0; };
    if (!manager_ || !rogue) {
      outcome_.fault = "no battle in Main";
      return outcome_;
    }
    timing_ = true;
    PlayTurns(health);
    return outcome_;
  }

  // The battle a run has on screen, played with the same clicks from where it
  // stands: on the run's own generators, with the deck in the run's order and
  // every hit counted. It is won once `won` says so (the run has left the
  // battle) and lost once the player's health is gone.
  BotOutcome PlayRunning(std::function<bool()> won, int turnLimit = 40, Clock clock = Clock::SkipIdle,
                         std::function<void()> afterFrame = {}) {
    running_ = BotBattle{};
    running_.turnLimit = turnLimit;
    running_.clock = clock;
    running_.afterFrame = std::move(afterFrame);
    setup_ = &running_;
    clock_ = engine::HeadlessClock(kFrame, clock == Clock::SkipIdle);
    wonCheck_ = std::move(won);
    lost_ = false;
    outcome_ = BotOutcome{};
    auto health = [] {
      auto* rogue = Game::Rogue::RogueManager::Instance();
      return rogue && rogue->player && !rogue->IsLost() ? rogue->player->data.Health() : 0;
    };
    gametests::ClickThroughBattleStart([this](float seconds) { StepSeconds(seconds); });
    manager_ = battle::BattleManager::Instance();
    if (!manager_) {
      outcome_.fault = "no battle on screen";
    } else {
      timing_ = true;
      PlayTurns(health);
    }
    wonCheck_ = nullptr;
    setup_ = nullptr;
    return outcome_;
  }

 private:
  // Turn after turn until the battle is won or lost, the turn limit is reached
  // or the bot cannot play on.
  void PlayTurns(const std::function<int()>& health) {
    const int startHealth = health();
    while (!Won() && outcome_.turns < setup_->turnLimit && health() > 0 && fault_.empty()) {
      doing_ = "turn start";
      ClickThroughSpeech();
      PlayHand();
      doing_ = "enemy turn";
      Input::TapKey(engine::KeyCode::Space);
      Step();
      ++outcome_.turns;
      if (!StepUntilPlayersTurn(90.0f)) {
        fault_ = "the action phase of turn " + std::to_string(outcome_.turns) + " did not end" + Waiting();
        break;
      }
    }
    outcome_.won = Won() && health() > 0;
    outcome_.lost = health() <= 0;
    outcome_.healthLeft = health();
    outcome_.healthLost = startHealth - outcome_.healthLeft;
    outcome_.fault = fault_;
    fault_.clear();
  }

  // What the battle waits on: its state and the input handles held.
  std::string Waiting() const {
    std::string text;
    if (auto* live = battle::BattleManager::Instance(); live && live->GetFSM().GetCurrentState())
      text += std::string(" (state ") + typeid(*live->GetFSM().GetCurrentState()).name();
    auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence();
    text += ", commands " + std::to_string(sequence->QueuedCount() + sequence->ExecutingCount()) + ", held:";
    for (const auto& handle : MyInput::HandleList()) text += " " + handle;
    return text + ")";
  }
  // Up to the next frame that has work (on the fixed clock: the next frame)
  // and runs it, passing idle frames for at most `maxSeconds` of real time;
  // false when none was due in that time. Only the frames that run are timed.
  bool Step(double maxSeconds = engine::HeadlessClock::kNoLimit) {
    const double until = engine::Time::unscaledTime + maxSeconds - 1e-6;
    // Without a look after every frame the idle ones pass in one go.
    if (!setup_->afterFrame && !clock_.PassIdleUntilDue(maxSeconds)) return false;
    while (engine::Time::unscaledTime < until) {
      if (!clock_.IsNextFrameDue()) {
        clock_.PassIdleFrame();
        if (setup_->afterFrame) setup_->afterFrame();
        continue;
      }
      if (timing_ && setup_->beforeFrame) setup_->beforeFrame(clock_);
      const double start = timing_ ? FrameClockMs() : 0.0;
      clock_.RunFrame();
      if (timing_) {
        const double took = FrameClockMs() - start;
        outcome_.worstFrameMs = std::max(outcome_.worstFrameMs, took);
        outcome_.frameMs.push_back(static_cast<float>(took));
        if (took > 1.0) ++outcome_.slowFrames[doing_];
        ++outcome_.frames;
      }
      if (setup_->afterFrame) setup_->afterFrame();
      return true;
    }
    return false;
  }
  // The frames that fall within `seconds` of real time, idle ones passed.
  void StepSeconds(float seconds) {
    const double until = engine::Time::unscaledTime + seconds - 1e-6;
    while (engine::Time::unscaledTime < until) Step(until - engine::Time::unscaledTime + 1e-6);
  }
  void ClickAt(const glm::vec3& world) {
    Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)));
    Step();
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
  }
  void ClickThroughSpeech() {
    const char* was = doing_;
    doing_ = "speech";
    gametests::ClickThroughSpeech([this](float seconds) { StepSeconds(seconds); });
    doing_ = was;
  }
  void RightClick() {
    const char* was = doing_;
    doing_ = "card put back";
    Input::PressMouseButton(1);
    Step();
    Input::ReleaseMouseButton(1);
    StepSeconds(0.5f);
    doing_ = was;
  }

  void OrderDrawPile() {
    auto* deck = battle::DeckManager::Instance();
    if (!deck || !deck->drawPile) return;
    auto cards = deck->drawPile->GetCards();
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
      return a->cardData->CardType < b->cardData->CardType;
    });
    if (setup_->drawOrder.empty()) {
      std::mt19937 order(setup_->deckOrder);
      std::shuffle(cards.begin(), cards.end(), order);
    } else {
      // The top of the pile is the end of the list: the first drawn goes last.
      std::vector<std::shared_ptr<Game::Cards::Card>> ordered;
      for (auto type = setup_->drawOrder.rbegin(); type != setup_->drawOrder.rend(); ++type) {
        auto found = std::find_if(cards.begin(), cards.end(),
                                  [&](const auto& card) { return card->cardData->CardType == *type; });
        if (found == cards.end()) {
          fault_ = "the deck has no card of type " + std::to_string(static_cast<int>(*type)) + " left to order";
          return;
        }
        ordered.push_back(*found);
        cards.erase(found);
      }
      ordered.insert(ordered.begin(), cards.begin(), cards.end());
      cards = std::move(ordered);
    }
    deck->drawPile->InitPile(cards);
  }

  bool StepUntilPlayersTurn(float limit) {
    auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence();
    const double until = engine::Time::time + limit;
    auto busy = [&] {
      auto* live = battle::BattleManager::Instance();
      return !Won() && !lost_ && live &&
             (sequence->QueuedCount() + sequence->ExecutingCount() > 0 ||
              !dynamic_cast<battle::StateDefault*>(live->GetFSM().GetCurrentState()));
    };
    // Bounded in game time; a frame is the least that can pass.
    do {
      if (gametests::SpeechWaits()) ClickThroughSpeech();
      // A card left lifted (a click that reached the hand) goes back, as a right click puts it.
      if (auto* live = battle::BattleManager::Instance();
          live && sequence->QueuedCount() + sequence->ExecutingCount() == 0 &&
          dynamic_cast<battle::StateDisplay*>(live->GetFSM().GetCurrentState()))
        RightClick();
      // In steps of a second at most, so that a speech waiting for its click is seen.
      Step(std::clamp(until - engine::Time::time, static_cast<double>(kFrame), 1.0));
    } while (busy() && engine::Time::time < until);
    return !busy();
  }

  // What the bot knows of one column: the enemies on it and in the previewed wave.
  struct Lane {
    int threat = 0;       // health and armour of the enemies coming down it
    int nearestRow = 99;  // row of the nearest enemy on the board
    int firepower = 0;    // attack of the friendly cards standing in it
    int healing = 0;      // health its enemies win back every turn
    int lastAttackerRow = -1;  // the friendly attacker standing furthest forward
    int reach = -1;            // the furthest row its friendly attackers hit
    int lastWallRow = -1;      // the friendly wall standing furthest forward
    // Firepower left over once the enemies have healed: a lane whose shooters
    // hurt no faster than its enemies heal is not answered at all.
    int NetFirepower() const { return std::max(0, firepower - healing); }
  };

  static std::vector<Lane> Lanes(const battle::GridManager& grid) {
    std::vector<Lane> lanes(grid.Width());
    for (const auto& cell : grid.grids) {
      CardDriver* driver = cell ? cell->GetCardDriver() : nullptr;
      if (!driver || driver->IsDead()) continue;
      const auto& data = *driver->GetCard()->cardData;
      Lane& lane = lanes[cell->Col];
      if (data.IsEnemy) {
        lane.threat += data.Health() + data.Defence();
        lane.nearestRow = std::min(lane.nearestRow, cell->Row);
        std::shared_ptr<Game::Cards::Skill::CS_Charge> charge;
        if (auto* skills = driver->GetCard()->SkillManager(); skills && skills->TryGetSkill(charge))
          lane.healing += std::max(0, charge->GetVal<int>("Value"));
      } else if (data.AttackDamage() > 0) {
        if (!HoldsFire(data)) {
          lane.lastAttackerRow = std::max(lane.lastAttackerRow, cell->Row);
          lane.reach = std::max(lane.reach, cell->Row + data.AttackRange());
        }
        if (data.AttackRange() > 0) lane.firepower += data.AttackDamage() * std::max(1, data.AttackMultiplier());
      } else if (data.MaxHealth >= 6) {
        lane.lastWallRow = std::max(lane.lastWallRow, cell->Row);
      }
    }
    if (auto* generator = battle::EnemyGenerator::Instance())
      for (const auto& [col, card] : generator->nextList)
        if (card && col >= 0 && col < grid.Width()) lanes[col].threat += card->cardData->Health() + card->cardData->Defence();
    return lanes;
  }

  // A shooter that holds its fire while an enemy stands right in front of it:
  // once one reaches it, it shields like a wall and hurts nothing.
  static bool HoldsFire(const Game::Cards::CardData& data) {
    for (const auto& entry : data.SkillEntries)
      if (auto so = Game::Cards::Buff::CardSkillManager::GetSkillSO(entry.soName);
          so && so->ScriptObject == "CS_ScaredyShroom")
        return true;
    return false;
  }

  static bool Plantable(battle::CardGrid* cell, const Game::Cards::CardData& data) {
    if (!cell || !cell->IsEmpty()) return false;
    const auto& kinds = data.plantableGridTypList;
    return std::find(kinds.begin(), kinds.end(), cell->gridType) != kinds.end();
  }

  // Where the bot plays a creature card, or none.
 public:
  static battle::CardGrid* ChooseCell(const Game::Cards::CardData& data) {
    auto* grid = battle::GridManager::Instance();
    if (!grid || data.CardClass != Game::Cards::CardClass::Creature) return nullptr;
    const std::vector<Lane> lanes = Lanes(*grid);
    const int centre = grid->Width() / 2;
    std::vector<int> cols(grid->Width());
    for (int c = 0; c < grid->Width(); ++c) cols[c] = c;
    auto byNeed = [&](int a, int b) {
      const int needA = lanes[a].threat - 4 * lanes[a].NetFirepower(),
                needB = lanes[b].threat - 4 * lanes[b].NetFirepower();
      if (needA != needB) return needA > needB;
      if (lanes[a].nearestRow != lanes[b].nearestRow) return lanes[a].nearestRow < lanes[b].nearestRow;
      return std::abs(a - centre) < std::abs(b - centre);
    };
    auto cellAt = [&](int row, int col) { return Plantable(grid->GetGrid(row, col), data) ? grid->GetGrid(row, col) : nullptr; };
    const bool attacker = data.AttackDamage() > 0;
    // Whether a card that may end up shielding at `row` leaves something behind
    // it that can reach the enemy standing before it: an attacker there that
    // hits past it, or a free cell for one.
    auto freeBehind = [&](int row, int col) {
      for (int back = 0; back < row; ++back)
        if (cellAt(back, col)) return true;
      return false;
    };
    auto roomBehind = [&](int row, int col) { return lanes[col].reach > row || freeBehind(row, col); };
    if (attacker && data.AttackRange() >= 2) {
      // A shooter: the lane that needs it most, out of reach of its enemy; one
      // that holds its fire only with a free cell behind it where an enemy
      // comes (the cards in front of it may fall).
      const bool holdsFire = HoldsFire(data);
      std::sort(cols.begin(), cols.end(), byNeed);
      for (int col : cols)
        for (int row : {1, 0, 2})
          if (row < lanes[col].nearestRow - 1 || lanes[col].nearestRow == 99)
            if (auto* cell = cellAt(row, col); cell && (!holdsFire || lanes[col].nearestRow == 99 || freeBehind(row, col)))
              return cell;
    } else if (attacker) {
      // A melee card: right in front of the nearest enemy, else where one will
      // come (never behind an enemy, where it could not reach it).
      std::sort(cols.begin(), cols.end(), [&](int a, int b) { return lanes[a].nearestRow < lanes[b].nearestRow; });
      for (int col : cols)
        if (lanes[col].nearestRow != 99)
          if (auto* cell = cellAt(lanes[col].nearestRow - 1, col)) return cell;
      std::sort(cols.begin(), cols.end(), byNeed);
      for (int col : cols)
        if (lanes[col].nearestRow > 2)
          if (auto* cell = cellAt(2, col)) return cell;
    } else if (data.MaxHealth >= 6) {
      // A wall: in the way of the most threatening lane, in front of its
      // attackers and with one of them or a free cell for one behind it. A wall
      // behind the shooters shields nothing, and one that takes the last cell
      // before an enemy leaves nothing that could reach that enemy. Against
      // enemies that heal, time bought does not help: a lane holding a wall
      // keeps the cells behind it for shooters.
      std::sort(cols.begin(), cols.end(), [&](int a, int b) { return lanes[a].threat > lanes[b].threat; });
      for (int col : cols)
        for (int row = std::min(2, lanes[col].nearestRow - 1);
             row > std::max(lanes[col].lastAttackerRow, lanes[col].healing > 0 ? lanes[col].lastWallRow : -1); --row)
          if (auto* cell = cellAt(row, col); cell && roomBehind(row, col)) return cell;
    } else {
      // A sun maker: at the back of the quietest lane, never right in the way of
      // an enemy that got past the shooters (nothing could reach that enemy any
      // more, and a healed sun maker in its way keeps the battle from ending).
      // A quieter lane goes first, so that the back cells of a lane an enemy
      // comes down stay free for the shooters.
      std::sort(cols.begin(), cols.end(), [&](int a, int b) { return lanes[a].threat < lanes[b].threat; });
      for (int col : cols)
        for (int row : {0, 1})
          if (row < lanes[col].nearestRow - 1)
            if (auto* cell = cellAt(row, col)) return cell;
    }
    return nullptr;
  }

  // Plays every card the sun allows, each onto the cell the bot picks for it.
 private:
  void PlayHand() {
    auto* hand = battle::HandManager::Instance();
    std::set<const CardDriver*> tried;
    for (int guard = 0; hand && guard < 12; ++guard) {
      ClickThroughSpeech();
      CardDriver* pick = nullptr;
      battle::CardGrid* cell = nullptr;
      for (CardDriver* driver : hand->GetCardDrivers()) {
        if (tried.count(driver) || !driver->IsAbleToDisplay()) continue;
        tried.insert(driver);
        if ((cell = ChooseCell(*driver->GetCard()->cardData))) {
          pick = driver;
          break;
        }
      }
      if (!pick) return;
      const std::string name = pick->GetCard()->cardData->CardName;
      doing_ = "card picked";
      ClickAt(pick->transform().position());
      StepSeconds(0.6f);
      auto* display = dynamic_cast<battle::StateDisplay*>(manager_->GetFSM().GetCurrentState());
      if (!display || display->target.Get() != pick) {
        fault_ = "could not pick " + name;
        return;
      }
      doing_ = "card played";
      ClickAt(cell->transform().position());
      StepSeconds(0.8f);
      // A play with a longer animation lands a little later.
      for (int wait = 0; wait < 10 && cell->GetCardDriver() != pick; ++wait) StepSeconds(0.25f);
      if (cell->GetCardDriver() != pick) {
        // The card went at once (a flower that pays out and wilts as it is
        // planted), or it could not be laid there and goes back to the hand;
        // either way the bot goes on with the next card.
        ++outcome_.missedPlays;
        // What the opponent says to it waits for its click first.
        ClickThroughSpeech();
        RightClick();
        if (dynamic_cast<battle::StateDisplay*>(manager_->GetFSM().GetCurrentState())) RightClick();
        if (dynamic_cast<battle::StateDisplay*>(manager_->GetFSM().GetCurrentState())) {
          fault_ = "could not play " + name + " at " + std::to_string(cell->Row) + "," + std::to_string(cell->Col);
          return;
        }
        continue;
      }
      RightClick();
    }
  }

  const BotBattle* setup_ = nullptr;
  engine::HeadlessClock clock_;
  BotOutcome outcome_;
  bool timing_ = false;
  const char* doing_ = "turn start";  // what the frames being run are for, as the outcome counts them
  battle::BattleManager* manager_ = nullptr;
  battletests::RecordingRun run_;
  bool Won() const { return wonCheck_ ? wonCheck_() : !run_.ledOn.empty(); }
  std::function<bool()> wonCheck_;
  BotBattle running_;
  bool lost_ = false;
  std::string fault_;
};

}  // namespace battlebot
