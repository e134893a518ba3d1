// Shared set-up of the battle-state tests: the economy fixture grown into a
// whole battle scene as the game builds it (grid, deck, hand, sun, enemy waves,
// the battle manager with every state), over the content set in
// fixtures/battle_states. Its creatures carry "Act", a stand-in skill that
// writes the acting card's label into one log; the quick and slow tags are
// stand-ins registered under the real class names, and the cards' usage records
// the selection calls the display state makes.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "battle/BattleTestSupport.h"
#include "battle/CardClickReceiver.h"
#include "battle/CardDraggerMgr.h"
#include "battle/CardInventory.h"
#include "battle/EnemyGenerator.h"
#include "battle/RecordingRun.h"
#include "battle/grid/CardGrid.h"
#include "battle/states/StateBattle.h"
#include "battle/states/StateDefault.h"
#include "battle/states/StateDisplay.h"
#include "battle/states/StateDoNothing.h"
#include "battle/states/StateDraw.h"
#include "battle/states/StateObserve.h"
#include "cards/CardConfig.h"
#include "engine/Input.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/event/EventDefine_Game.h"

namespace battletests {

using Game::Events::GameEvent::OnCardDisplayPlacementType;

// Acting is logged; a test may hook in (to kill another card mid-phase).
class ActSkill : public Game::Cards::Skill::CardSkillBase {
 public:
  static inline std::vector<std::string> log;
  static inline std::map<const CardDriver*, std::string> labels;
  static inline std::function<void(CardDriver*)> onAct;
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) override {
    auto found = labels.find(driver);
    log.push_back(found == labels.end() ? "?" : found->second);
    if (onAct) onAct(driver);
    co_await engine::NextFrame{};
  }
};
// Acts before "Act" (a higher priority): stops the card's turn, as a freeze does.
class BreakSkill : public Game::Cards::Skill::CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver*) override {
    context->ShouldBreak = true;
    co_return;
  }
};
// Acts before "Act" and fails half-way, as a faulty skill would.
class ThrowSkill : public Game::Cards::Skill::CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) override {
    co_await engine::NextFrame{};
    throw std::runtime_error("broken skill");
  }
};
class QuickTag : public Game::Cards::Skill::CardSkillBase {};
class SlowTag : public Game::Cards::Skill::CardSkillBase {};

// The selection protocol as the display state drives it, in one log; a play
// succeeds on any empty cell and puts the card there.
class RecordingUsage : public Game::Cards::Usage::CardUsage {
 public:
  static inline std::vector<std::string> log;
  void OnEnterSelect() override { log.push_back("enter"); }
  void OnExit() override { log.push_back("exit"); }
  engine::Routine ExecuteAtTargetGrid(Game::Scene::Battle::CardGrid* cell, std::function<void(bool)> onEnd) override {
    log.push_back("play");
    co_await engine::NextFrame{};
    onEnd(cell != nullptr);
  }
};

inline void BuildClickableCard(engine::GameObject& root) {
  boardtests::BuildTestCard(root);
  root.AddComponent<battle::CardClickReceiver>()->driver = root.GetComponent<CardDriver>();
}

class BattleStatesTest : public BattleEconomyTest {
 protected:
  void SetUp() override {
    BattleEconomyTest::SetUp();
    RegisterSkill<ActSkill>("CS_Act");
    RegisterSkill<BreakSkill>("CS_Break");
    RegisterSkill<ThrowSkill>("CS_Throw");
    RegisterSkill<QuickTag>("TAG_QuickAttack");
    RegisterSkill<SlowTag>("TAG_SlowAttack");
    engine::ClassRegistry::Register<RecordingUsage, Game::Cards::Usage::CardUsage>("Game.Cards.Usage.Usage_Display");
    cardtests::UseContentSet("battle_states");
    engine::Templates::Register("Card", BuildClickableCard);
    ASSERT_TRUE(Game::Cards::CardFactory::LoadResources());
    ReloadSoundKeys();
    ActSkill::log.clear();
    ActSkill::labels.clear();
    ActSkill::onAct = nullptr;
    RecordingUsage::log.clear();
    battle::StateBattle::BattleTimeScale = 1.0f;
    // Cards of the asked class from the content set, as many as asked.
    run.randomCards = [](Game::Cards::CardAccess access, int count) -> std::optional<battle::CardConfigList> {
      const auto wanted =
          access == Game::Cards::CardAccess::Creature ? Game::Cards::CardClass::Creature : Game::Cards::CardClass::Skill;
      battle::CardConfigList found;
      for (CardType type : {CardType::PeaShooter, CardType::Sunflower, CardType::BloodForBlood, CardType::RotPlant})
        if (auto config = Game::Cards::CardFactory::GetCardConfig(type); config && config->CardClass == wanted)
          found.push_back(config);
      battle::CardConfigList drawn;
      for (int i = 0; i < count && !found.empty(); ++i) drawn.push_back(found[i % found.size()]);
      return drawn;
    };
  }

  void TearDown() override {
    ActSkill::onAct = nullptr;
    ActSkill::labels.clear();
    BattleEconomyTest::TearDown();
  }

  // The battle scene: every piece the manager wires, its states registered.
  void BuildBattle() {
    BuildGrid(5, 5);
    BuildDeck();
    BuildSun();
    engine::World::BeginBatch();
    generator = engine::GameObject::Create("EnemyGenerator")->AddComponent<battle::EnemyGenerator>();
    manager = engine::GameObject::Create("BattleManager")->AddComponent<battle::BattleManager>();
    manager->DeckMgr = deck;
    manager->_sunMgr = sun;
    manager->gridManager = grid;
    manager->handCardManager = hand;
    engine::GameObject* states = engine::GameObject::Create("BattleStates");
    stateDefault = states->AddComponent<battle::StateDefault>();
    display = states->AddComponent<battle::StateDisplay>();
    display->dragMgr = states->AddComponent<battle::CardDraggerMgr>();
    stateBattle = states->AddComponent<battle::StateBattle>();
    states->AddComponent<battle::StateObserve>();
    states->AddComponent<battle::StateDraw>();
    states->AddComponent<battle::StateDoNothing>();
    engine::World::EndBatch();
    manager->fsm.AddStatesOf(*states);
  }

  // Binds the configuration and runs the manager's set-up to its end; the deck
  // holds `deckCards` (none: an empty draw pile).
  void StartBattle(std::shared_ptr<battle::BattleConfig> config, std::vector<CardType> deckCards = {}) {
    battle::CardInventory inventory;
    for (CardType type : deckCards) inventory.AddCard(Game::Cards::CardFactory::CreateCardData(type));
    player.inventory = &inventory;
    std::optional<Quillmoor::ScopedService<battle::IBattlePlayer>> installed(&player);
    manager->InitEnvironment(std::move(config));
    ASSERT_TRUE(StepUntilDone(Run(manager->InitAsync())));
    installed.reset();
    player.inventory = nullptr;
    Step();
  }

  static std::shared_ptr<battle::BattleConfig> ConfigWithWaves(std::vector<battle::BattleConfig::Turn> turns) {
    auto config = std::make_shared<battle::BattleConfig>();
    config->battleType = battle::BattleType::Normal;
    config->turnList = std::move(turns);
    return config;
  }

  // A labelled card put on a cell as the board places it.
  CardDriver* Place(const std::string& label, CardType type, int row, int col, bool isEnemy,
                    std::vector<std::string> extraSkills = {}) {
    CardDriver* driver =
        Game::Cards::CardFactory::CreateCardAtGrid(type, row, col, isEnemy, OnCardDisplayPlacementType::Normal);
    EXPECT_NE(driver, nullptr) << label;
    if (!driver) return nullptr;
    for (const auto& skill : extraSkills) driver->GetCard()->SkillManager()->AddSkill(skill, false);
    ActSkill::labels[driver] = label;
    return driver;
  }
  CardDriver* At(int row, int col) const {
    battle::CardGrid* cell = grid->GetGrid(row, col);
    return cell ? cell->GetCardDriver() : nullptr;
  }

  Quillmoor::FSM::MonoBaseState* Current() { return manager->GetFSM().GetCurrentState(); }
  // Space, as the player ends the turn; the phase runs to its end.
  void EndTurn() {
    engine::Input::TapKey(engine::KeyCode::Space);
    Step();
    ASSERT_EQ(Current(), stateBattle);
    ASSERT_TRUE(StepUntilSequenceIdle(60.0f));
  }

  // Names of the clips playing now.
  std::vector<std::string> PlayingClips() const {
    std::vector<std::string> names;
    for (engine::AudioSource* source : audio->gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
      if (source->isPlaying() && source->clip) names.push_back(source->clip->name());
    return names;
  }

  // The run's player as far as the battle reads it: the deck only.
  class DeckOnlyPlayer : public battle::IBattlePlayer {
   public:
    battle::CardInventory* inventory = nullptr;
    int Health() const override { return 10; }
    void SetHealth(int) override {}
    int MaxHealth() const override { return 10; }
    battle::CardInventory* GetPlayerCardInventory() override { return inventory; }
  };

  DeckOnlyPlayer player;
  battle::EnemyGenerator* generator = nullptr;
  battle::BattleManager* manager = nullptr;
  battle::StateDefault* stateDefault = nullptr;
  battle::StateDisplay* display = nullptr;
  battle::StateBattle* stateBattle = nullptr;
  RecordingRun run;
  Quillmoor::ScopedService<battle::IBattleRun> runService_{&run};
  std::vector<int>& money = run.money;
  std::vector<battle::BattleType>& ledOn = run.ledOn;
  battle::RewardGroups& rewards = run.rewards;
};

}  // namespace battletests
