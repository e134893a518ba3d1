// The random events of the map's event nodes, written in one Lua script
// ("Lua/GameEvents"). The manager loads the script on first need, picks an
// eligible event not yet shown on the current layer (one layer per map), hands
// its display record to the event window and runs the option the player presses.
// The script acts on the run only through EventEffectBridge.
//
// The script is outside input: it runs in a sandboxed state with an instruction
// budget, every callback runs protected, and each error is logged with the
// event's key while the game goes on (nothing shown, the window left as it was).
// A refresh changes what is on show, never the script's own event table, so a
// later display of the same event opens on its own first page.
#pragma once
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/script/LuaState.h"
#include "events/gameevent/IGameEventPanel.h"
#include "events/gameevent/LuaGameEventData.h"
#include "framework/BaseMonoManager.h"
#include "run/IRandomEventDisplay.h"

namespace Game::GameEvent {

class GameEventMgr : public Quillmoor::BaseMonoManager<GameEventMgr>, public Game::Rogue::IRandomEventDisplay {
 public:
  static constexpr const char* DefaultScriptPath = "Lua/GameEvents";

  // The window to use; the registered event window when none is set.
  IGameEventPanel* panel = nullptr;
  std::string luaConfigResourcePath = DefaultScriptPath;
  engine::script::LuaLimits scriptLimits;

  GameEventMgr();
  ~GameEventMgr() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Shows a random eligible event of the layer, or logs that none can be shown.
  void DisplayRandomEvent(int layerId) override;
  // True when an event was handed to the window.
  bool TryDisplayRandomEventFromLua(int layerId);
  // Runs one option of the event on show; the script's ok.
  bool ExecuteLuaOption(const LuaEventOptionData* option);
  bool LastLuaOptionRequestedRefresh() const { return lastOptionRequestedRefresh_; }
  // Shows one event by its id, bypassing eligibility and the memory of shown events.
  bool DebugDisplayEventById(const std::string& eventId, int layerId);
  // The event ids written in the script "Lua/GameEvents", for the console.
  static std::vector<std::string> GetAllLuaEventIds();

  int GetPlayerMoney() const;
  bool TryCostPlayerMoney(int cost);

  int CurrentEventLayerId() const { return currentEventLayerId_; }
  const std::unordered_set<std::string>& ShownLuaEventIds() const { return shownLuaEventIds_; }
  // The state the script runs in; none before the first need.
  engine::script::LuaState* LuaEnv() { return luaEnv_.get(); }

  // What is on show: the event's fields as read, then as refreshed.
  struct EventView {
    std::string key;  // its id, or "event_{i}"
    std::string id;   // as the script wrote it
    std::string title, description, image;
    engine::script::LuaRef options;
  };
  // The run's figures a context reports.
  struct Figures;

 private:
  bool EnsureLuaLoaded();
  engine::script::LuaRef BuildLuaContext(int layerId);
  bool EvaluateLuaCondition(const engine::script::LuaRef& evt, const std::string& key, int layerId);
  EventView ReadEvent(const engine::script::LuaRef& evt, const std::string& key);
  LuaGameEventData BuildLuaGameEventData(const EventView& view, const engine::script::LuaRef& ctx);
  bool EvaluateOptionEnabled(const engine::script::LuaRef& optionTable, const std::string& optionKey,
                             const engine::script::LuaRef& ctx);
  // Throws std::runtime_error with Lua's message when the option's function fails.
  bool TryExecuteOptionFunction(const std::string& eventId, const std::string& optionId,
                                const engine::script::LuaRef& ctx, bool& ok, engine::script::LuaRef& refresh);
  void ApplyRefreshPayload(const engine::script::LuaRef& payload);
  IGameEventPanel* Window();
  bool Show(engine::script::LuaRef evt, const std::string& key);
  // The boolean rule: only a real boolean counts; anything else is true (a
  // value of another kind is logged as a script fault).
  bool BooleanResult(const std::vector<engine::script::LuaValue>& values, const std::string& what);
  std::string ReadText(const engine::script::LuaRef& table, const char* field, const std::string& where);
  engine::script::LuaValue ReadField(const engine::script::LuaRef& table, const char* field,
                                     engine::script::LuaType expected, const std::string& where);

  int currentEventLayerId_ = -1;
  void TakeShownFromRun();
  void KeepShownInRun() const;
  std::unordered_set<std::string> shownLuaEventIds_;
  std::unique_ptr<engine::script::LuaState> luaEnv_;
  engine::script::LuaRef luaRoot_;
  engine::script::LuaRef currentLuaEventTable_;
  EventView current_;
  bool lastOptionRequestedRefresh_ = false;
  std::unique_ptr<Figures> requestFigures_;
};

}  // namespace Game::GameEvent
