// A headless player of a whole run of the game scene "Main": from a new run on
// a fixed seed it clicks through the start scene, walks the first map node by
// node (on a route planned as a player plans one: RoutePlanner), plays every
// battle with the battle bot, takes card rewards, shops, rests or upgrades at
// the campfire, bathes a card in the lake, opens chests and answers events (the
// first option whose stated cost it pays, with the picks and the drawing that
// follow), up to the boss and its reward.
// It acts only through the scenes' own operations and the input a player has,
// never on the run's state, so one seed is one run, frame for frame. After each
// checkpoint of the run's save it can tear the game down and continue from the
// file as the menu's continue does. Free of the test framework, like the bot,
// so that the benchmarks play exactly the runs the tests check.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/HeadlessClock.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "cards/view/CardForDisplay.h"
#include "effects/sketch/DrawBoard.h"
#include "effects/sketch/DrawBroadPanel.h"
#include "framework/dressing/Button3D.h"
#include "framework/ListExtensions.h"
#include "framework/GameSceneManager.h"
#include "framework/UserSetting.h"
#include "framework/input/MyInput.h"
#include "framework/save/SaveUtils.h"
#include "game/BattleBot.h"
#include "game/GameBootstrap.h"
#include "game/StartScenePass.h"
#include "run/RogueManager.h"
#include "run/overworld/Map.h"
#include "run/overworld/MapLayer.h"
#include "run/overworld/MapManager.h"
#include "run/overworld/MapNode.h"
#include "run/overworld/MapNodeEntity.h"
#include "run/overworld/MapRenderer.h"
#include "run/save/SaveData.h"
#include "run/save/SaveManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/PlainScene.h"
#include "run/scenes/SceneOverWorld.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/cardoption/CardOptionController.h"
#include "run/scenes/cardoption/CardOptionDisplayer.h"
#include "run/scenes/cardoption/CardOptionReceiver.h"
#include "run/scenes/cardoption/SceneCardOption.h"
#include "run/scenes/chest/SceneChest.h"
#include "run/scenes/copy/SceneCopy.h"
#include "run/scenes/lake/SceneFire.h"
#include "run/scenes/lake/UpgradeOptionUI.h"
#include "run/scenes/merge/SceneMerge.h"
#include "run/scenes/picker/CardDisplayer.h"
#include "run/scenes/store/SceneStore.h"
#include "run/scenes/store/StoreController.h"
#include "run/scenes/store/StoreItem.h"
#include "run/scenes/store/StoreRenderer.h"
#include "run/scenes/upgrade/SceneUpgrade.h"
#include "support/EngineReset.h"
#include "ui/GameEventPanel.h"
#include "ui/UICardDisplayManager.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/UniButton.h"

namespace rundriver {

using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;
using Game::Scene::Battle::BattleType;
namespace ow = Game::Scene::OverWorld;

// One battle of the run as the driver played it.
struct FightRecord {
  BattleType kind = BattleType::Normal;
  std::string battle;  // asset name
  int healthBefore = 0;
  int healthAfter = 0;
  int maxHealth = 0;
  int turns = 0;
  bool won = false;
};

// The kind of fight a map draws it from: weak or strong (both normal battles,
// told apart by their pools' names), elite or boss.
inline std::string FightKind(const FightRecord& fight) {
  if (fight.kind == BattleType::Boss) return "boss";
  if (fight.kind == BattleType::Elite) return "elite";
  return fight.battle.find("strong") != std::string::npos ? "strong" : "weak";
}

// What must come out the same however often the run was continued from its
// save: the player's record as the save writes it (deck, items, formulas,
// money, health) and the map with the state of every node.
struct RunState {
  std::string player;
  std::string map;
  int mapIndex = -1;
  bool operator==(const RunState& other) const {
    return player == other.player && map == other.map && mapIndex == other.mapIndex;
  }
  bool operator!=(const RunState& other) const { return !(*this == other); }
};

struct RunOutcome {
  bool won = false;   // the boss beaten and its reward taken
  bool lost = false;  // the run ended in a loss
  std::string fault;  // what kept the driver from playing on, if anything
  std::vector<FightRecord> fights;
  std::vector<SceneType> checkpoints;  // the scene of each save written, in order
  std::set<SceneType> scenes;           // every kind of scene the run passed through
  int events = 0;                       // event windows answered on the map
  int resumes = 0;
  // Checkpoints whose continued run did not hold the state saved there.
  std::vector<std::string> lostAtResume;
  int deckSize = 0;
  int money = 0;
  int health = 0;
  RunState end;
};

struct RunSetup {
  int seed = 1;
  // Asked at each checkpoint (numbered from 1) whether to tear the game down
  // there and continue from the save file.
  std::function<bool(int checkpoint)> resumeAt;
  battlebot::Clock clock = battlebot::Clock::SkipIdle;
  int sceneLimit = 400;  // scene visits before the driver gives up
};

// A route over the map as a player weighs it, on a rough count of health:
// one of the first (weak) fights costs about 1, a later one 2, an elite 3; a
// campfire heals half the maximum when below two thirds of it (else it
// upgrades a card); the boss wants health, up to 8, to be met with. A fight
// entered at 1 or 2 health, or an elite at 4 or less, is a risk a player takes
// only when the map leaves no other way. What a room gives is worth a little (a
// fight's card and money, the store, lake, chest and events), an elite's chest
// and money more, though rarely the health it costs unless a campfire comes
// before the boss. The value of a node is the best route from it to the boss,
// its own room included.
class RoutePlanner {
 public:
  explicit RoutePlanner(int maxHealth) : max_(std::max(1, maxHealth)) {}

  // Of the open nodes the one of the best route, the first of equal values of
  // a kind not in `seen`, else the first.
  const ow::MapNode* Choose(const std::vector<const ow::MapNode*>& open, int health, int fights,
                            const std::set<ow::MapNodeType>& seen) {
    const ow::MapNode* pick = nullptr;
    int best = 0;
    for (const ow::MapNode* node : open) {
      const int value = Value(node, health, fights);
      if (!pick || value > best || (value == best && seen.count(pick->nodeType) && !seen.count(node->nodeType))) {
        pick = node;
        best = value;
      }
    }
    return pick;
  }

  int Value(const ow::MapNode* node, int health, int fights) {
    const auto key = std::make_tuple(node, health, std::min(fights, kWeakFights));
    if (auto found = memo_.find(key); found != memo_.end()) return found->second;
    int gain = 0;
    switch (node->nodeType) {
      case ow::MapNodeType::Boss: return memo_[key] = AtTheBoss(health);
      case ow::MapNodeType::Fight:
        gain = health <= 2 ? -kRisk : 2;
        health -= fights < kWeakFights ? 1 : 2;
        ++fights;
        break;
      case ow::MapNodeType::HardFight:
        gain = health <= 4 ? -kRisk : 11;
        health -= 3;
        ++fights;
        break;
      case ow::MapNodeType::Fire:
        if (health * 3 < max_ * 2) health = std::min(max_, health + max_ / 2);
        else gain = 4;
        break;
      case ow::MapNodeType::Store: gain = 3; break;
      case ow::MapNodeType::Chest:
      case ow::MapNodeType::Lake: gain = 2; break;
      case ow::MapNodeType::Event: gain = 1; break;
      default: break;
    }
    // Where every way looks lost, the one that looks least so: the smaller risk.
    if (health <= 0) return memo_[key] = kDead + 100 * health + gain;
    int next = node->nextNodes().empty() ? AtTheBoss(health) : kDead;
    for (const ow::MapNode* after : node->nextNodes()) next = std::max(next, Value(after, health, fights));
    return memo_[key] = gain + next;
  }

 private:
  static constexpr int kRisk = 40;
  static constexpr int kWeakFights = 3;  // the map's first fights are drawn from its weak pool
  static constexpr int kDead = -100000;
  static int AtTheBoss(int health) { return 10 * std::min(health, 8) + 3 * std::max(0, health - 8); }

  int max_;
  std::map<std::tuple<const ow::MapNode*, int, int>, int> memo_;
};

class RunDriver {
  using SceneBase = Game::Scene::SceneBase;

 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr const char* kGameScene = "Main";

  RunOutcome Play(const RunSetup& setup) {
    setup_ = setup;
    outcome_ = RunOutcome{};
    clock_ = engine::HeadlessClock(kFrame, setup.clock == battlebot::Clock::SkipIdle);
    testsupport::ResetStatics();
    game::GameBootstrap::RegisterAll();
    Game::Rogue::SaveManager::ClearCurrent();
    Game::Rogue::SceneDataBridge::Reset();
    // The run's generators and its map seeds, all from the one seed.
    engine::Random::InitState(setup.seed);
    Quillmoor::ListExtensions::Seed(static_cast<unsigned>(setup.seed));
    Game::Rogue::RogueManager::NextMapSeed = setup.seed * 7919;
    if (!OpenGame()) return Finish("the game did not start");
    lastSave_ = SaveText();
    for (int visit = 0; visit < setup.sceneLimit; ++visit) {
      if (!Settle()) return Finish("a scene switch did not end");
      if (Lost()) {
        outcome_.lost = true;
        return Finish("");
      }
      outcome_.scenes.insert(Current());
      if (!Checkpoint()) return Finish(fault_);
      if (Done()) {
        outcome_.won = true;
        return Finish("");
      }
      if (!Act()) return Finish(fault_.empty() ? "no way on in scene " + SceneName() : fault_);
    }
    return Finish("the run did not end within " + std::to_string(setup.sceneLimit) + " scenes");
  }

  // The state that must survive a continue, read through the save's own writer.
  static RunState Snapshot() {
    RunState state;
    auto* rogue = Game::Rogue::RogueManager::Instance();
    if (!rogue) return state;
    auto record = Game::Rogue::SaveManager::BuildSaveData(*rogue, SceneType::OverWorld, nullptr, nullptr, nullptr,
                                                          nullptr);
    if (!record) return state;
    const auto json = record->ToJson();
    state.player = json.at("playerData").dump(1);
    state.map = json.at("mapSaveData").dump(1);
    state.mapIndex = rogue->CurrentMapIndex();
    return state;
  }

 private:
  // ---- frames -------------------------------------------------------------
  void Step() { clock_.Advance(); }
  void StepSeconds(float seconds) { clock_.AdvanceFor(seconds); }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) clock_.RunFrame();
  }

  bool OpenGame() {
    if (!game::GameBootstrap::Start(kGameScene)) return false;
    StepFrames(1);
    // Cards lie face up and a click takes one, as the driver plays.
    Quillmoor::UserSetting::SetNeedFlipCard(false);
    Quillmoor::UserSetting::SetUseMobileClickType(false);
    StepSeconds(1.0f);
    return true;
  }

  // As a player continues: back to the menu, as the game's settings lead
  // there, and Continue, which reads the file and loads the game scene anew.
  bool ContinueFromMenu() {
    Quillmoor::GameSceneManager::LoadScene(Game::Rogue::RogueManager::MenuScene, true);
    Game::UI::MainMenuPanel* menu = nullptr;
    for (int i = 0; i < 40 && !menu; ++i) {
      StepSeconds(0.25f);
      if (engine::SceneManager::GetActiveScene().name == Game::Rogue::RogueManager::MenuScene)
        menu = Game::UI::MainMenuPanel::Instance();
    }
    if (!menu) return false;
    StepSeconds(1.0f);
    menu->ContinueGame();
    for (int i = 0; i < 40; ++i) {
      StepSeconds(0.25f);
      if (engine::SceneManager::GetActiveScene().name == kGameScene && Switcher()) {
        StepSeconds(1.0f);
        return true;
      }
    }
    return false;
  }

  static SceneSwitcher* Switcher() { return SceneSwitcher::Instance(); }
  static Game::Rogue::RogueManager* Rogue() { return Game::Rogue::RogueManager::Instance(); }
  static SceneType Current() { return Switcher() ? Switcher()->CurrentSceneType : SceneType::Start; }
  std::string SceneName() const { return std::to_string(static_cast<int>(Current())); }
  template <class Scene>
  static Scene* CurrentAs() {
    return Switcher() ? dynamic_cast<Scene*>(Switcher()->currentScene.Get()) : nullptr;
  }
  bool Lost() const { return !Rogue() || Rogue()->IsLost() || !Switcher(); }
  // Past the first map: its boss was beaten and the reward taken.
  bool Done() const { return Rogue() && Rogue()->CurrentMapIndex() > 0 && Current() == SceneType::OverWorld; }

  // Until no switch runs and the scene has taken its place.
  bool Settle() {
    for (int i = 0; i < 60; ++i) {
      StepSeconds(0.25f);
      auto* switcher = Switcher();
      if (!switcher || (!switcher->IsSwitching && switcher->currentScene)) {
        StepSeconds(0.5f);
        return true;
      }
    }
    return false;
  }

  RunOutcome Finish(const std::string& fault) {
    outcome_.fault = fault;
    if (auto* rogue = Rogue(); rogue && rogue->GetPlayer()) {
      outcome_.money = rogue->GetMoney();
      outcome_.health = rogue->GetPlayer()->data.Health();
      if (auto* deck = rogue->GetPlayerCardInventory()) outcome_.deckSize = static_cast<int>(deck->CardList.size());
    }
    outcome_.end = Snapshot();
    return outcome_;
  }

  // ---- the save -------------------------------------------------------------
  static std::string SaveText() {
    const auto path = Quillmoor::SaveUtils::GetFilePath(Game::Rogue::SaveManager::SaveName);
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A save written since the last look is the next checkpoint; where asked, the
  // game goes and comes back from the file.
  bool Checkpoint() {
    const std::string text = SaveText();
    if (text.empty() || text == lastSave_) {
      lastSave_ = text;
      return true;
    }
    lastSave_ = text;
    auto saved = Game::Rogue::SaveManager::Load();
    if (!saved) {
      fault_ = "the save written in scene " + SceneName() + " cannot be read";
      return false;
    }
    outcome_.checkpoints.push_back(saved->currentSceneType);
    const int number = static_cast<int>(outcome_.checkpoints.size());
    if (!setup_.resumeAt || !setup_.resumeAt(number)) return true;
    ++outcome_.resumes;
    const RunState before = Snapshot();
    if (!ContinueFromMenu() || !Settle()) {
      fault_ = "the run did not continue from checkpoint " + std::to_string(number);
      return false;
    }
    if (Current() != saved->currentSceneType) {
      fault_ = "checkpoint " + std::to_string(number) + " continued in scene " + SceneName() + ", saved in " +
               std::to_string(static_cast<int>(saved->currentSceneType));
      return false;
    }
    const RunState after = Snapshot();
    if (after != before)
      outcome_.lostAtResume.push_back("checkpoint " + std::to_string(number) + " in scene " + SceneName() +
                                      (after.player != before.player ? ": the player differs" : ": the map differs"));
    // What the scene saves again on being entered belongs to the same checkpoint.
    lastSave_ = SaveText();
    return true;
  }

  // ---- one scene ------------------------------------------------------------
  bool Act() {
    ClearOverlays();
    switch (Current()) {
      case SceneType::Start: return LeaveStart();
      case SceneType::OverWorld: return ChooseNode();
      case SceneType::Battle: return Fight();
      case SceneType::CardOption: return TakeRewards();
      case SceneType::Store: return Shop();
      case SceneType::Fire: return Campfire();
      case SceneType::Lake: return Lake();
      case SceneType::Chest: return OpenChest();
      case SceneType::CardCopy: return Copy();
      case SceneType::Merge: return Merge();
    }
    return false;
  }
  // Waits for the scene to be left; false when it stays.
  bool Left(SceneBase* scene, float seconds = 20.0f) {
    engine::Ref<SceneBase> was(scene);
    for (float waited = 0.0f; waited < seconds; waited += 0.25f) {
      if (Lost()) return true;
      auto* switcher = Switcher();
      if (switcher && (switcher->IsSwitching || switcher->currentScene.Get() != was.Get())) return true;
      StepSeconds(0.25f);
    }
    fault_ = "scene " + SceneName() + " was not left";
    return false;
  }
  // The start of a run: the opponent's words, the starting deck's pages and
  // the first card of each choice, as a player passes them.
  bool LeaveStart() {
    if (!gametests::PassStartScene([this](float seconds) { StepSeconds(seconds); })) {
      fault_ = "the start scene was not passed";
      return false;
    }
    return true;
  }

  // The map, as a player plans a route (RoutePlanner), the first of equal
  // values of a kind not visited yet on this map.
  bool ChooseNode() {
    auto* scene = CurrentAs<Game::Scene::SceneOverWorld>();
    auto* maps = Game::Rogue::MapManager::Instance();
    if (!scene || !scene->mapRenderer || !maps || !maps->GetMap()) {
      fault_ = "no map to walk";
      return false;
    }
    if (mapOfKinds_ != Rogue()->CurrentMapIndex()) {
      mapOfKinds_ = Rogue()->CurrentMapIndex();
      kindsSeen_.clear();
    }
    std::vector<const ow::MapNode*> open;
    for (const auto& layer : maps->GetMap()->GetLayerList())
      for (const auto& node : layer->nodes)
        if (node && node->IsSelectable() && !node->IsVisited()) open.push_back(node.get());
    if (open.empty()) {
      fault_ = "no node of the map can be chosen";
      return false;
    }
    const auto& health = Rogue()->GetPlayer()->data;
    const ow::MapNode* pick =
        RoutePlanner(health.MaxHealth()).Choose(open, health.Health(), Rogue()->FightCount, kindsSeen_);
    kindsSeen_.insert(pick->nodeType);
    ow::MapNodeEntity* entity = nullptr;
    for (auto& [model, shown] : scene->mapRenderer->mapNodeDic)
      if (model == pick) entity = shown.Get();
    if (!entity) {
      fault_ = "the chosen node is not drawn";
      return false;
    }
    entity->OnPointerClick();
    if (pick->nodeType == ow::MapNodeType::Event) {
      ++outcome_.events;
      return AnswerEvent();
    }
    return Left(scene);
  }

  // The event window: the first option that can be chosen whose cost a player
  // pays (else the first that can be chosen), with what follows, until the
  // window closes.
  bool AnswerEvent() {
    StepSeconds(0.5f);
    for (int round = 0; round < 40; ++round) {
      if (Lost()) return true;
      if (Current() != SceneType::OverWorld || (Switcher() && Switcher()->IsSwitching)) return true;
      if (AnswerPick() || Draw()) continue;
      auto* window = Game::UI::GameEventPanel::Instance();
      if (!window || !window->IsShown()) {
        StepSeconds(0.5f);
        if (!OverlayOpen()) return true;
        continue;
      }
      Game::UI::UniButton* choice = nullptr;
      Game::UI::UniButton* first = nullptr;
      for (engine::Transform* child : window->optionParent->children()) {
        if (child->gameObject()->IsDestroyRequested()) continue;
        auto* option = child->gameObject()->GetComponentInChildren<Game::UI::UniButton>();
        if (!option || !option->button || !option->button->interactable()) continue;
        if (!first) first = option;
        if (Affordable(option->Label())) {
          choice = option;
          break;
        }
      }
      if (!choice) choice = first;
      if (!choice) {
        fault_ = "the event window offers nothing to choose";
        return false;
      }
      choice->button->onClick.Invoke();
      StepSeconds(0.5f);
    }
    fault_ = "the event did not end";
    return false;
  }
  // Whether a player pays what an option's text says it costs: health only
  // while two thirds of the maximum are left after it, never maximum health.
  static bool Affordable(const std::string& label) {
    static const std::regex cost("失去 ([0-9]+) 点(最大)?生命");
    std::smatch found;
    if (!std::regex_search(label, found, cost)) return true;
    if (found[2].matched) return false;
    const auto& data = Rogue()->GetPlayer()->data;
    return (data.Health() - std::stoi(found[1].str())) * 3 >= data.MaxHealth() * 2;
  }
  static bool OverlayOpen() {
    auto* picker = Game::UI::UICardDisplayManager::Instance();
    auto* panel = Game::UI::DrawBroadPanel::Instance();
    auto* window = Game::UI::GameEventPanel::Instance();
    return (picker && picker->IsOpen()) || (panel && panel->IsOpen()) || (window && window->IsShown());
  }
  // A pick an event asked for: the first cards shown, as few as it needs.
  bool AnswerPick() {
    auto* picker = Game::UI::UICardDisplayManager::Instance();
    if (!picker || !picker->IsOpen()) return false;
    if (!picker->selectionMode) {
      picker->Exit();
      StepSeconds(0.8f);
      return true;
    }
    for (auto* shown : picker->ShownDrivers()) {
      if (picker->CanConfirm() && static_cast<int>(picker->selectedOrder.size()) >= picker->minPickRequired) break;
      picker->OnPoolCardClicked(shown);
    }
    picker->TryCompleteSelection();
    StepSeconds(0.8f);
    if (picker->IsOpen() && picker->selectionMode && picker->onCancelSelection) picker->Exit();
    StepSeconds(0.2f);
    return true;
  }
  // The drawing an event asked for: one stroke over the board, confirmed.
  bool Draw() {
    auto* panel = Game::UI::DrawBroadPanel::Instance();
    if (!panel || !panel->IsOpen()) return false;
    auto* board = panel->drawBroad ? panel->drawBroad->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (board) {
      const auto corners = board->GetWorldCorners();
      const glm::vec2 low(corners[0]), high(corners[2]);
      auto at = [&](float u, float v) { return low + (high - low) * glm::vec2(u, v); };
      engine::Input::MoveMouse(at(0.2f, 0.3f));
      StepFrames(1);
      engine::Input::PressMouseButton(0);
      StepFrames(1);
      for (int i = 1; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12.0f;
        engine::Input::MoveMouse(at(0.2f + 0.6f * t, 0.3f + 0.4f * t));
        StepFrames(1);
      }
      engine::Input::ReleaseMouseButton(0);
      StepFrames(1);
    }
    if (panel->ConfirmButton) panel->ConfirmButton->onClick.Invoke();
    StepSeconds(0.5f);
    if (panel->IsOpen()) panel->Cancel();
    StepSeconds(0.2f);
    return true;
  }
  // What an event left open over a scene that is not its own.
  void ClearOverlays() {
    for (int i = 0; i < 10 && (AnswerPick() || Draw()); ++i) {
    }
  }

  // A battle: the bot plays it; won once the run has left it.
  bool Fight() {
    auto* scene = Switcher()->currentScene.Get();
    engine::Ref<SceneBase> battleScene(scene);
    auto* rogue = Rogue();
    FightRecord record;
    if (auto* manager = Game::Scene::Battle::BattleManager::Instance(); manager && manager->battleConfig) {
      record.kind = manager->battleConfig->battleType;
      record.battle = manager->battleConfig->name;
    }
    record.healthBefore = rogue->GetPlayer()->data.Health();
    record.maxHealth = rogue->GetPlayer()->data.MaxHealth();
    if (!bot_) bot_ = std::make_unique<battlebot::BattleBot>();
    auto left = [battleScene] {
      auto* switcher = SceneSwitcher::Instance();
      return !switcher || switcher->IsSwitching || switcher->currentScene.Get() != battleScene.Get();
    };
    const battlebot::BotOutcome played = bot_->PlayRunning(left, 60, setup_.clock);
    record.turns = played.turns;
    record.won = played.won;
    record.healthAfter = Lost() ? 0 : Rogue()->GetPlayer()->data.Health();
    outcome_.fights.push_back(record);
    if (!played.fault.empty() && !played.Ended()) {
      fault_ = "battle " + record.battle + ": " + played.fault;
      return false;
    }
    if (!played.Ended()) {
      fault_ = "battle " + record.battle + " did not end in " + std::to_string(played.turns) + " turns";
      return false;
    }
    return true;
  }

  // Card rewards: in each group the rarest card, the first of equals.
  bool TakeRewards() {
    for (int group = 0; group < 8; ++group) {
      auto* scene = CurrentAs<Game::Scene::SceneCardOption>();
      if (!scene) return true;
      StepSeconds(0.5f);
      Game::Scene::CardOptionReceiver* best = nullptr;
      if (scene->displayer && scene->displayer->controller)
        for (auto& driver : scene->displayer->controller->optionList) {
          auto* receiver = driver ? driver->gameObject()->GetComponent<Game::Scene::CardOptionReceiver>() : nullptr;
          if (!receiver || !receiver->driver || !receiver->driver->GetCard()) continue;
          if (!best || receiver->driver->GetCard()->cardData->CardRarity > best->driver->GetCard()->cardData->CardRarity)
            best = receiver;
        }
      if (best) {
        // A face-down card turns on the first click and is taken on the next.
        const auto* deck = Rogue()->GetPlayerCardInventory();
        const size_t before = deck ? deck->CardList.size() : 0;
        engine::ui::PointerEventData click;
        best->OnPointerClick(click);
        StepFrames(1);
        if (deck && deck->CardList.size() == before) {
          StepSeconds(0.5f);
          best->OnPointerClick(click);
        }
        StepSeconds(2.0f);
      }
      engine::Ref<SceneBase> was(scene);
      scene->Continue();
      StepSeconds(1.0f);
      if (Switcher()->IsSwitching || Switcher()->currentScene.Get() != was.Get()) return true;
    }
    fault_ = "the card reward was not left";
    return false;
  }

  // The store: the first item the money pays for, else the first card, then out.
  bool Shop() {
    auto* shop = CurrentAs<Game::Scene::Store::SceneStore>();
    if (!shop || !shop->_renderer) {
      fault_ = "no store";
      return false;
    }
    auto* controller = Game::Scene::Store::StoreController::Current;
    auto firstAffordable = [&](const std::vector<engine::Ref<Game::Scene::Store::StoreItemSlot>>& slots) {
      Game::Scene::Store::StoreItem* found = nullptr;
      for (const auto& slot : slots)
        if (slot && slot->item && slot->item->Price <= Rogue()->GetMoney()) {
          found = slot->item.Get();
          break;
        }
      return found;
    };
    auto* buy = firstAffordable(shop->_renderer->RelicAlternativePos);
    if (!buy) buy = firstAffordable(shop->_renderer->CardAlternativePos);
    if (buy && controller) {
      controller->OnItemClick(buy);
      StepSeconds(2.0f);
    }
    shop->Exit();
    return Left(shop);
  }

  // The campfire: sleep when below two thirds of the health, or below the
  // maximum at the last campfire before the boss; else upgrade the first card.
  bool Campfire() {
    auto* fire = CurrentAs<Game::Scene::Upgrade::SceneUpgrade>();
    if (!fire) {
      fault_ = "no campfire";
      return false;
    }
    const auto& data = Rogue()->GetPlayer()->data;
    const bool canUpgrade = fire->UpgradeButton && fire->UpgradeButton->interactable();
    const bool low = data.Health() * 3 < data.MaxHealth() * 2;
    const bool lastFire = !FireAhead();
    if (low || (lastFire && data.Health() < data.MaxHealth()) || !canUpgrade) {
      fire->StartSleep();
      return Left(fire, 30.0f);
    }
    fire->StartUpgrade();
    StepSeconds(1.0f);
    if (fire->displayer && !fire->displayer->drivers.empty()) {
      engine::ui::PointerEventData click;
      fire->displayer->drivers.front()->OnPointerClick(click);
      StepSeconds(0.5f);
      if (fire->confirmButton) {
        fire->confirmButton->OnClick.Invoke();
        fire->confirmButton->OnClick.Invoke();
      }
    } else {
      fire->Exit();
    }
    return Left(fire, 30.0f);
  }

  // Whether a campfire can still be reached from the node last visited.
  static bool FireAhead() {
    auto* maps = Game::Rogue::MapManager::Instance();
    if (!maps || !maps->GetMap()) return false;
    const ow::MapNode* here = nullptr;
    for (const auto& layer : maps->GetMap()->GetLayerList())
      for (const auto& node : layer->nodes)
        if (node && node->IsVisited() && (!here || node->LayerIndex() > here->LayerIndex())) here = node.get();
    if (!here) return false;
    std::vector<const ow::MapNode*> next(here->nextNodes().begin(), here->nextNodes().end());
    std::set<const ow::MapNode*> seen;
    while (!next.empty()) {
      const ow::MapNode* node = next.back();
      next.pop_back();
      if (!seen.insert(node).second) continue;
      if (node->nodeType == ow::MapNodeType::Fire) return true;
      next.insert(next.end(), node->nextNodes().begin(), node->nextNodes().end());
    }
    return false;
  }

  // The lake: the first card that can bathe gets the first skill offered.
  bool Lake() {
    auto* lake = CurrentAs<Game::Scene::SceneFire>();
    if (!lake || !lake->displayer) {
      fault_ = "no lake";
      return false;
    }
    if (lake->displayer->drivers.empty()) {
      lake->Leave();
      return Left(lake);
    }
    engine::ui::PointerEventData click;
    lake->displayer->drivers.front()->OnPointerClick(click);
    StepSeconds(0.5f);
    lake->Confirm();
    StepFrames(2);
    if (lake->optionUI && lake->optionUI->elementParent) {
      const auto options = lake->optionUI->elementParent->transform().children();
      if (!options.empty())
        if (auto* button = options.front()->gameObject()->GetComponent<engine::ui::Button>()) button->onClick.Invoke();
    }
    if (!lake->IsOver && lake->CanLeave()) lake->Leave();
    return Left(lake, 30.0f);
  }

  bool OpenChest() {
    auto* chest = CurrentAs<Game::Scene::SceneChest>();
    if (!chest) {
      fault_ = "no chest";
      return false;
    }
    chest->OnClickGift();
    return Left(chest);
  }

  // A copy of the first card shown, or the way back when nothing can be copied.
  bool Copy() {
    auto* copy = CurrentAs<Game::Scene::SceneCopy>();
    if (!copy) return false;
    if (copy->displayer && !copy->displayer->drivers.empty()) {
      engine::ui::PointerEventData click;
      copy->displayer->drivers.front()->OnPointerClick(click);
      StepSeconds(0.5f);
      copy->Confirm();
      if (Left(copy, 20.0f)) return true;
    }
    fault_.clear();
    copy->Leave();
    return Left(copy);
  }

  // The first two cards that merge, or the way back.
  bool Merge() {
    auto* merge = CurrentAs<Game::Scene::SceneMerge>();
    if (!merge) return false;
    for (int pick = 0; pick < 2 && merge->displayer && !merge->displayer->drivers.empty(); ++pick) {
      engine::ui::PointerEventData click;
      merge->displayer->drivers.front()->OnPointerClick(click);
      StepSeconds(0.5f);
    }
    merge->Confirm();
    if (Left(merge, 20.0f)) return true;
    fault_.clear();
    merge->Leave();
    return Left(merge);
  }

  RunSetup setup_;
  RunOutcome outcome_;
  engine::HeadlessClock clock_;
  std::unique_ptr<battlebot::BattleBot> bot_;
  std::string lastSave_;
  std::string fault_;
  std::set<ow::MapNodeType> kindsSeen_;
  int mapOfKinds_ = -1;
};

}  // namespace rundriver
