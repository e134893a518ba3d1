/*
 * Brings a battle up and takes it down through coroutines. Init has to come first, since it stores
 * the configuration from which InitSeq later takes the extra components and the opponent. OnEnter
 * only starts InitSeq, which waits for the manager, draws the opening hand and ends with the
 * battle-start message. AdditionalScripts links entry and exit: it records the components this
 * scene added itself, so that OnBeginExit destroys those and no others.
 */
#include "battle/SceneBattle.h"

#include <typeindex>

#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "battle/DeckManager.h"
#include "battle/EnvironmentMgr.h"
#include "battle/HandManager.h"
#include "battle/IBattleOpponent.h"
#include "battle/IBattlePlayer.h"
#include "framework/Service.h"
#include "battle/grid/GridManager.h"
#include "cards/CardUtils.h"
#include "cards/config/CardPoolMgr.h"
#include "battle/states/StateDoNothing.h"
#include "engine/ClassRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/TextCache.h"
#include "framework/GameGlobalConfigSet.h"
#include "framework/Service.h"
#include "framework/event/EventMgr.h"

namespace Game::Scene::Battle {

namespace {

// Keeps what follows the last dot: "A.B.C" gives "C", and a name without a dot comes back whole.
std::string SimpleName(const std::string& fullName) {
  const auto dot = fullName.rfind('.');
  return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

// An empty string counts as blank too, because the search finds no character in it.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void SceneBattle::Init(std::shared_ptr<const BattleConfig> battleConfig) {
  config = std::move(battleConfig);
  if (m_battleManager) {
    m_battleManager->InitEnvironment(config);
    // The deck's and the enemies' pictures are decoded with the scene, not while it plays.
    IBattlePlayer* player = Quillmoor::Service<IBattlePlayer>::Get();
    m_battleManager->PreloadCardPictures(player ? player->GetPlayerCardInventory() : nullptr);
  }
  // So is the font: the first text laid out in the battle would find it and read its file.
  engine::TextCache::LoadFont();
  // And the card pools the win draws its rewards from and the colour table of the
  // card descriptions (each read from its file on first use).
  Game::Cards::CardPoolMgr::Init();
  Game::Cards::CardUtils::LoadColorSetting();
  if (auto* environment = GetComponent<EnvironmentMgr>()) ground = environment->ground;
  TryGetChildAnimationAnimator();
}

engine::Routine SceneBattle::OnBeginEnter() {
  if (m_battleManager) m_battleManager->UIFadeInOrOut(true);
  co_return;
}

void SceneBattle::OnEnter() { StartCoroutine(InitSeq()); }

engine::Routine SceneBattle::InitSeq() {
  ChildObjectEnterAnimation();
  if (m_battleManager) co_await m_battleManager->InitAsync();
  Quillmoor::Event::EventMgr::Trigger<EventDefine_Game::BeforeDrawInitialCard>();
  if (m_battleManager && m_battleManager->DeckMgr) m_battleManager->DeckMgr->DrawInitialCard();
  // The extras are added after BeforeDrawInitialCard was sent and before OnBattleInit is, so only
  // the later message can reach them.
  AddAddtionalScript(config.get());
  if (IBattleOpponent* opponent = Quillmoor::Service<IBattleOpponent>::Get(); opponent && config)
    co_await opponent->Appear(config->OpoonentType);
  co_await engine::WaitSeconds{WaitBeforeBattleInit};
  Quillmoor::Event::EventMgr::Trigger<EventDefine_Game::OnBattleInit>();
}

engine::Routine SceneBattle::OnBeginExit() {
  RemoveAddtionalScript();
  if (handManager) handManager->gameObject()->SetActive(false);
  if (IBattleOpponent* opponent = Quillmoor::Service<IBattleOpponent>::Get()) {
    // Taken before the wait, because this scene may be destroyed while the opponent hides. After
    // the wait no member may be touched until the handle has been checked.
    engine::Ref<SceneBattle> live(this);
    co_await opponent->Hide();
    // A plain switch destroys the battle without waiting for its exit: the
    // board, the manager and the interface went with it, only the per-battle
    // statics are left to reset.
    if (!live) {
      Quillmoor::GameGlobalConfigSet::ClearStaticValue();
      co_return;
    }
  }
  ChildObjectExitAnimation();
  if (m_battleManager) {
    m_battleManager->GetFSM().SwitchState<StateDoNothing>(true);
    m_battleManager->SetEnabled(false);
  }
  if (GridManager* grid = GridManager::Instance()) grid->CleanAllCards();
  if (m_battleManager) m_battleManager->UIFadeInOrOut(false);
  Quillmoor::GameGlobalConfigSet::ClearStaticValue();
  co_await engine::NextFrame{};
}

void SceneBattle::AddAddtionalScript(const BattleConfig* battleConfig) {
  // Dropping the earlier set first makes a repeated call replace the extras instead of piling them
  // up. A null configuration therefore just removes them.
  RemoveAddtionalScript();
  if (!battleConfig) return;
  AdditionalScripts.emplace();
  for (const std::string& entry : battleConfig->AdditionalBattleSceneScriptList) {
    auto fullName = ResolveAdditionalScriptType(entry);
    if (!fullName) continue;
    // The instance is made before the duplicate check because its dynamic type is what gets
    // compared. If that type is already present, the new instance is discarded unattached.
    auto component = engine::ClassRegistry::Create<engine::Component>(*fullName);
    if (!component) continue;
    const std::type_index type(typeid(*component));
    bool present = false;
    for (engine::Component* held : gameObject()->GetComponents<engine::Component>())
      if (std::type_index(typeid(*held)) == type) present = true;
    // The match is on the exact type, so a derived class does not count as its base. A component
    // the object already had is not recorded either, and RemoveAddtionalScript leaves it alone.
    if (present) continue;
    if (engine::Component* added = gameObject()->AddComponent(std::move(component)))
      AdditionalScripts->push_back(engine::Ref<engine::Component>(added));
  }
}

void SceneBattle::RemoveAddtionalScript() {
  if (!AdditionalScripts) return;
  // Destroys in reverse order of adding. The handle check passes over components that have been
  // destroyed elsewhere in the meantime.
  for (auto it = AdditionalScripts->rbegin(); it != AdditionalScripts->rend(); ++it)
    if (engine::Component* live = it->Get()) engine::Destroy(live);
  AdditionalScripts.reset();
}

std::optional<std::string> SceneBattle::ResolveAdditionalScriptType(const std::string& scriptName) {
  if (IsBlank(scriptName)) return std::nullopt;
  // Entries match by simple name only: "Foo" finds "A.B.Foo", while an entry that contains a dot
  // matches nothing. The trial Create, whose result is thrown away, passes over classes that
  // cannot be made as a component; the first usable match wins.
  for (const std::string& name : engine::ClassRegistry::NamesWithPrefix(""))
    if (SimpleName(name) == scriptName && engine::ClassRegistry::Create<engine::Component>(name)) return name;
  engine::Log::Warning("[SceneBattle] 无法从 AdditionalBattleSceneScriptList 解析脚本类型: " + scriptName);
  return std::nullopt;
}

}  // namespace Game::Scene::Battle
