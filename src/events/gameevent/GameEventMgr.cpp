/*
 * Turns the run's state into a random Lua event on the event window and feeds the player's choice
 * back into the script. A display request loads the script once, takes the shown events from the
 * run, filters the script's list by memory and condition, draws one and builds a plain record for
 * the window. A chosen option comes back as a pair of ids, which are looked up again in the
 * options now on show before its function is called. The event on show is shared state: displaying
 * sets it, a refresh overwrites parts of it, and executing an option needs it to be set.
 */
#include "events/gameevent/GameEventMgr.h"

#include <algorithm>
#include <stdexcept>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "cards/describe/Pcre2Regex.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "events/gameevent/EventEffectBridge.h"
#include "events/gameevent/IEventRun.h"
#include "framework/Service.h"
#include "run/RogueManager.h"
#include "skills/TAG_Exhaust.h"
#include "skills/TAG_Loyalty.h"

namespace Game::GameEvent {

using engine::script::LuaRef;
using engine::script::LuaType;
using engine::script::LuaValue;

namespace {

constexpr const char* kTag = "[GameEventMgr] ";

// Display and lookup both name an option without an id through this helper, so the third one is
// "option_3" on both sides and the ids meet again.
std::string Indexed(const char* prefix, long long i) { return std::string(prefix) + std::to_string(i); }

}  // namespace

// The defaults are what a script sees when there is no player: everything 0 except maxHp, which is
// 1, so a script that computes hp / maxHp gets 0 instead of dividing by zero.
struct GameEventMgr::Figures {
  int money = 0, hp = 0, maxHp = 1, cardCount = 0;
  int creatureCardCount = 0, skillCardCount = 0, skillCanAddLoyaltyCount = 0, skillCanAddExhaustCount = 0;
};

namespace {

// Returns the defaults when no run or no player is there. The total card count comes from the
// saved deck, while the per-class counts prefer the live inventory and fall back to the saved
// deck, so the two can describe different lists.
GameEventMgr::Figures ReadFigures() {
  using Figures = GameEventMgr::Figures;
  Figures figures;
  IEventRun* run = Quillmoor::Service<IEventRun>::Get();
  if (!run || !run->HasPlayer()) return figures;
  figures.money = run->Money();
  figures.hp = run->Health();
  figures.maxHp = run->MaxHealth();
  const auto* saved = run->SavedDeck();
  figures.cardCount = saved ? static_cast<int>(saved->size()) : 0;
  auto* inventory = run->Inventory();
  const auto* cards = inventory ? &inventory->CardList : saved;
  if (!cards) return figures;
  for (const auto& data : *cards) {
    if (!data) continue;
    if (data->CardClass == Game::Cards::CardClass::Creature) {
      ++figures.creatureCardCount;
    } else if (data->CardClass == Game::Cards::CardClass::Skill) {
      ++figures.skillCardCount;
      // Over a copy: making a card puts its record back to full health.
      auto card = Game::Cards::CardFactory::CreateCard(data->Clone());
      auto* skills = card ? card->SkillManager() : nullptr;
      // A skill card counts as able to take a tag when it lacks that tag, and also when no card or
      // skill manager could be made for it. With two skill cards, one of them carrying
      // TAG_Loyalty, skillCardCount is 2, the loyalty count 1 and the exhaust count 2.
      if (!skills || !skills->IsContainsSkill<Game::Cards::Skill::TAG_Loyalty>()) ++figures.skillCanAddLoyaltyCount;
      if (!skills || !skills->IsContainsSkill<Game::Cards::Skill::TAG_Exhaust>()) ++figures.skillCanAddExhaustCount;
    }
  }
  return figures;
}

}  // namespace

GameEventMgr::GameEventMgr() = default;
GameEventMgr::~GameEventMgr() = default;

void GameEventMgr::OnEnable() { Quillmoor::Service<Game::Rogue::IRandomEventDisplay>::Register(this); }
void GameEventMgr::OnDisable() { Quillmoor::Service<Game::Rogue::IRandomEventDisplay>::Unregister(this); }

void GameEventMgr::OnDestroy() {
  // The table references belong to the Lua state, so they are dropped before the state itself is
  // destroyed.
  currentLuaEventTable_ = {};
  current_ = {};
  luaRoot_ = {};
  luaEnv_.reset();
}

// Looked up on every use and not cached, so a window that registers after this manager is still
// found.
IGameEventPanel* GameEventMgr::Window() { return panel ? panel : Quillmoor::Service<IGameEventPanel>::Get(); }

// A valid root table marks the script as loaded, so later calls return at once. A failure leaves
// the root unset, and the next call reads and runs the script again.
bool GameEventMgr::EnsureLuaLoaded() {
  if (luaRoot_.Valid()) return true;
  auto text = engine::Resources::TryLoadText(luaConfigResourcePath);
  if (!text) {
    engine::Log::Warning(std::string(kTag) + "未找到 Lua 事件配置: Resources/" + luaConfigResourcePath + ".lua");
    return false;
  }
  // The state outlives a failed load, so the bridge functions are registered once per state and
  // not again on each retry. They must be in place before the script runs, since its top-level
  // code may already refer to them.
  if (!luaEnv_) {
    luaEnv_ = std::make_unique<engine::script::LuaState>(scriptLimits);
    EventEffectBridge::RegisterWith(*luaEnv_);
  }
  auto run = luaEnv_->Run(*text, "GameEvents.lua");
  if (!run.ok) {
    engine::Log::Error(std::string(kTag) + "Lua 脚本加载异常: " + run.error);
    return false;
  }
  LuaValue root = luaEnv_->Global("GameEvents");
  if (!root.IsTable()) {
    engine::Log::Warning(std::string(kTag) + "Lua 文件未定义全局表 GameEvents。");
    return false;
  }
  luaRoot_ = root.ref;
  return true;
}

// A missing field is normal and comes back as nil without a log entry; a field of the wrong type
// is logged and then also comes back as nil. Callers therefore need to handle only "expected type"
// or "nil".
LuaValue GameEventMgr::ReadField(const LuaRef& table, const char* field, LuaType expected, const std::string& where) {
  LuaValue value = luaEnv_->Get(table, field);
  if (value.IsNil() || value.type == expected) return value;
  const char* expectedName = expected == LuaType::String     ? "string"
                             : expected == LuaType::Table    ? "table"
                             : expected == LuaType::Function ? "function"
                                                             : "boolean";
  engine::Log::Error(std::string(kTag) + "Lua 字段类型错误: " + where + "." + field + " 应为 " + expectedName +
                     "，实际为 " + value.TypeName() + "，已忽略。");
  return {};
}

std::string GameEventMgr::ReadText(const LuaRef& table, const char* field, const std::string& where) {
  return ReadField(table, field, LuaType::String, where).text;
}

// Only the first returned value is looked at. A callback that ends without a return statement
// counts as true, so an on_select that just applies its effects reports success. Callers deal with
// a failed call themselves before they get here.
bool GameEventMgr::BooleanResult(const std::vector<LuaValue>& values, const std::string& what) {
  if (values.empty() || values[0].IsNil()) return true;
  if (values[0].IsBool()) return values[0].boolean;
  engine::Log::Error(std::string(kTag) + "Lua 返回值类型错误: " + what + " 应返回 boolean，实际为 " +
                     values[0].TypeName() + "，按 true 处理。");
  return true;
}

LuaRef GameEventMgr::BuildLuaContext(int layerId) {
  // While a random event is being picked, the figures read at its start are reused; at other times
  // they are read afresh, so an option sees the money and health of the moment it is pressed.
  const Figures figures = requestFigures_ ? *requestFigures_ : ReadFigures();
  LuaRef ctx = luaEnv_->NewTable();
  const std::pair<const char*, int> fields[] = {
      {"layerId", layerId},
      {"money", figures.money},
      {"hp", figures.hp},
      {"maxHp", figures.maxHp},
      {"cardCount", figures.cardCount},
      {"creatureCardCount", figures.creatureCardCount},
      {"skillCardCount", figures.skillCardCount},
      {"skillCanAddLoyaltyCount", figures.skillCanAddLoyaltyCount},
      {"skillCanAddExhaustCount", figures.skillCanAddExhaustCount},
  };
  for (const auto& [name, value] : fields) luaEnv_->Set(ctx, name, LuaValue::Int(value));
  return ctx;
}

// An event without a condition is eligible, but one whose condition is not a function or fails
// while running is left out, so a broken condition cannot let its event appear.
bool GameEventMgr::EvaluateLuaCondition(const LuaRef& evt, const std::string& key, int layerId) {
  const std::string where = "事件 " + key;
  LuaValue condition = luaEnv_->Get(evt, "condition");
  if (condition.IsNil()) return true;
  if (!condition.IsFunction()) {
    engine::Log::Error(std::string(kTag) + "Lua condition 执行异常: " + where + " 的 condition 应为 function，实际为 " +
                       condition.TypeName());
    return false;
  }
  auto result = luaEnv_->Call(condition.ref, {LuaValue::Table(BuildLuaContext(layerId))});
  if (!result.ok) {
    engine::Log::Error(std::string(kTag) + "Lua condition 执行异常: " + result.error + " (" + where + ")");
    return false;
  }
  return BooleanResult(result.values, where + " 的 condition");
}

// The texts are copied, while the options stay a reference to the script's own table. A refresh
// may therefore point the view at another table but must not write into this one. A missing
// options field leaves the reference invalid, which later reads as an event without options.
GameEventMgr::EventView GameEventMgr::ReadEvent(const LuaRef& evt, const std::string& key) {
  const std::string where = "事件 " + key;
  EventView view;
  view.key = key;
  view.id = ReadText(evt, "id", where);
  view.title = ReadText(evt, "title", where);
  view.description = ReadText(evt, "description", where);
  view.image = ReadText(evt, "image", where);
  view.options = ReadField(evt, "options", LuaType::Table, where).ref;
  return view;
}

// Follows the same rule as an event's condition: no enable_if means enabled, a wrong type or a
// failed call means disabled. The log text takes the event key from the view on show, so that view
// must be set before the options are built.
bool GameEventMgr::EvaluateOptionEnabled(const LuaRef& optionTable, const std::string& optionKey, const LuaRef& ctx) {
  const std::string where = "事件 " + current_.key + " 的选项 " + optionKey;
  LuaValue enableIf = luaEnv_->Get(optionTable, "enable_if");
  if (enableIf.IsNil()) return true;
  if (!enableIf.IsFunction()) {
    engine::Log::Error(std::string(kTag) + "Lua enable_if 执行异常: " + where + " 的 enable_if 应为 function，实际为 " +
                       enableIf.TypeName());
    return false;
  }
  auto result = luaEnv_->Call(enableIf.ref, {LuaValue::Table(ctx)});
  if (!result.ok) {
    engine::Log::Error(std::string(kTag) + "Lua enable_if 执行异常: " + result.error + " (" + where + ")");
    return false;
  }
  return BooleanResult(result.values, where + " 的 enable_if");
}

// Walks the options from index 1 and stops at the first entry that is not a table. Disabled
// options stay in the record with their flag off, so the window receives them too. The enable_if
// functions share one context table, so a change one of them makes to it is seen by those after
// it.
LuaGameEventData GameEventMgr::BuildLuaGameEventData(const EventView& view, const LuaRef& ctx) {
  LuaGameEventData data;
  data.EventId = view.id;
  data.EventTitle = view.title;
  data.EventDescription = view.description;
  data.EventSpritePath = view.image;
  if (!view.options.Valid()) return data;
  for (long long i = 1;; ++i) {
    LuaValue option = luaEnv_->Get(view.options, i);
    if (!option.IsTable()) {
      if (!option.IsNil())
        engine::Log::Error(std::string(kTag) + "Lua 字段类型错误: 事件 " + view.key + ".options[" + std::to_string(i) +
                           "] 应为 table，实际为 " + option.TypeName() + "，其后的选项不再读取。");
      break;
    }
    const std::string where = "事件 " + view.key + " 的选项 " + std::to_string(i);
    LuaEventOptionData record;
    record.EventId = view.id;
    record.OptionId = ReadText(option.ref, "id", where);
    // A missing, empty or wrongly typed id gives way to the position, and an option without text
    // shows its id. The lookup on selection applies the same id rule; changing one without the
    // other would leave unnamed options without a match.
    if (record.OptionId.empty()) record.OptionId = Indexed("option_", i);
    record.OptionDescription = ReadText(option.ref, "text", where);
    if (record.OptionDescription.empty()) record.OptionDescription = record.OptionId;
    LuaValue close = luaEnv_->Get(option.ref, "close_panel");
    // Only a written true closes the window after the choice; a missing field or a value of
    // another type, such as 1, keeps it open.
    record.closePanelAfterSelect = close.IsBool() && close.boolean;
    record.IsEnabled = EvaluateOptionEnabled(option.ref, record.OptionId, ctx);
    data.Options.push_back(std::move(record));
  }
  return data;
}

// The view is stored before the record is built, because reading the options relies on it. The
// event is noted as shown, here and in the run, before the window is looked up, so it counts as
// shown even when there is no window to display it.
bool GameEventMgr::Show(LuaRef evt, const std::string& key) {
  currentLuaEventTable_ = std::move(evt);
  current_ = ReadEvent(currentLuaEventTable_, key);
  LuaGameEventData data = BuildLuaGameEventData(current_, BuildLuaContext(currentEventLayerId_));
  if (data.EventId.empty()) data.EventId = key;
  shownLuaEventIds_.insert(data.EventId);
  KeepShownInRun();
  IGameEventPanel* window = Window();
  if (!window) {
    engine::Log::Error(std::string(kTag) + "未设置 GameEventPanel 且无法获取 Instance，无法打开 Lua 事件 UI。");
    return false;
  }
  window->Display(data);
  return true;
}

void GameEventMgr::DisplayRandomEvent(int layerId) {
  if (!TryDisplayRandomEventFromLua(layerId))
    engine::Log::Warning(std::string(kTag) + "Lua 事件池为空或全部条件不满足。");
}

// The run keeps which events were shown, so that a run continued from its save
// leaves out the ones the run it came from had shown.
void GameEventMgr::TakeShownFromRun() {
  // Without a run the manager keeps its own memory; with one, the run's layer and ids replace it
  // entirely.
  auto* run = Game::Rogue::RogueManager::Instance();
  if (!run) return;
  currentEventLayerId_ = run->shownEventLayer;
  shownLuaEventIds_ = std::unordered_set<std::string>(run->shownEventIds.begin(), run->shownEventIds.end());
}

void GameEventMgr::KeepShownInRun() const {
  auto* run = Game::Rogue::RogueManager::Instance();
  if (!run) return;
  run->shownEventLayer = currentEventLayerId_;
  run->shownEventIds.assign(shownLuaEventIds_.begin(), shownLuaEventIds_.end());
  // The set has no fixed order, so sorting gives the run the same list for the same events.
  std::sort(run->shownEventIds.begin(), run->shownEventIds.end());
}

bool GameEventMgr::TryDisplayRandomEventFromLua(int layerId) {
  if (!EnsureLuaLoaded()) return false;
  TakeShownFromRun();
  // This comparison must come after the run's memory is taken over. A continued run on the same
  // layer then keeps its shown events, while a new layer starts with none.
  if (layerId != currentEventLayerId_) {
    currentEventLayerId_ = layerId;
    shownLuaEventIds_.clear();
  }
  LuaValue events = ReadField(luaRoot_, "events", LuaType::Table, "GameEvents");
  if (!events.IsTable()) {
    engine::Log::Warning(std::string(kTag) + "Lua events 表为空。");
    return false;
  }
  struct Candidate {
    LuaRef table;
    std::string key;
  };
  std::vector<Candidate> candidates;
  // The run is read once for all the conditions of this request.
  requestFigures_ = std::make_unique<Figures>(ReadFigures());
  // Clears the cached figures however the function is left. If they stayed, later contexts would
  // keep reporting the money and cards of this request. The object lives until Show has returned,
  // so the enable_if checks of the chosen event still use the cached figures.
  struct Forget {
    std::unique_ptr<Figures>& figures;
    ~Forget() { figures.reset(); }
  } forget{requestFigures_};
  for (long long i = 1;; ++i) {
    LuaValue evt = luaEnv_->Get(events.ref, i);
    if (evt.IsNil()) break;
    // Unlike in an option list, a wrong entry is only skipped here and the events after it stay
    // reachable; only nil ends the list.
    if (!evt.IsTable()) {
      engine::Log::Error(std::string(kTag) + "Lua 字段类型错误: GameEvents.events[" + std::to_string(i) +
                         "] 应为 table，实际为 " + evt.TypeName() + "，已跳过。");
      continue;
    }
    std::string key = ReadText(evt.ref, "id", Indexed("事件 event_", i));
    if (key.empty()) key = Indexed("event_", i);
    // Checked before the condition, so conditions of events already shown are not run. Events that
    // share an id count as one: showing either rules out both.
    if (shownLuaEventIds_.count(key)) continue;
    if (!EvaluateLuaCondition(evt.ref, key, layerId)) continue;
    candidates.push_back({evt.ref, key});
  }
  // Nothing is shown this time, but the memory is emptied, so the next request on this layer can
  // draw from the shown events again. This also happens when conditions alone ruled out the
  // remaining events.
  if (candidates.empty()) {
    shownLuaEventIds_.clear();
    KeepShownInRun();
    return false;
  }
  Candidate& chosen = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
  return Show(chosen.table, chosen.key);
}

// The return value tells whether an on_select was found and run; the script's verdict goes to ok,
// and a table it returned second goes to refresh. False for another event, an unknown option or a
// missing on_select sends the caller on to the script's global fallback.
bool GameEventMgr::TryExecuteOptionFunction(const std::string& eventId, const std::string& optionId, const LuaRef& ctx,
                                            bool& ok, LuaRef& refresh) {
  ok = false;
  refresh = {};
  // The ids are compared only when both are filled in, since an event the script left without an
  // id sends its options out with an empty one.
  if (!eventId.empty() && !current_.id.empty() && eventId != current_.id) return false;
  if (!current_.options.Valid()) return false;
  for (long long i = 1;; ++i) {
    LuaValue option = luaEnv_->Get(current_.options, i);
    if (!option.IsTable()) return false;
    LuaValue id = luaEnv_->Get(option.ref, "id");
    const std::string written = id.IsString() ? id.text : std::string();
    // A written id must match exactly and then the position name no longer works: the second
    // option with id "leave" answers to "leave", not to "option_2". With repeated ids the first
    // one is taken.
    const bool matches = written.empty() ? Indexed("option_", i) == optionId : written == optionId;
    if (!matches) continue;
    const std::string where = "事件 " + current_.key + " 的选项 " + optionId;
    LuaValue onSelect = luaEnv_->Get(option.ref, "on_select");
    if (onSelect.IsNil()) return false;
    if (!onSelect.IsFunction())
      throw std::runtime_error(where + " 的 on_select 应为 function，实际为 " + std::string(onSelect.TypeName()));
    auto result = luaEnv_->Call(onSelect.ref, {LuaValue::Table(ctx)});
    if (!result.ok) throw std::runtime_error(result.error + " (" + where + ")");
    ok = BooleanResult(result.values, where + " 的 on_select");
    if (result.values.size() >= 2) {
      if (result.values[1].IsTable())
        refresh = result.values[1].ref;
      else if (!result.values[1].IsNil())
        engine::Log::Error(std::string(kTag) + "Lua 返回值类型错误: " + where +
                           " 的 on_select 第二个返回值应为 table，实际为 " + result.values[1].TypeName() + "，已忽略。");
    }
    return true;
  }
}

void GameEventMgr::ApplyRefreshPayload(const LuaRef& payload) {
  if (!payload.Valid() || !currentLuaEventTable_.Valid()) return;
  const std::string where = "事件 " + current_.key + " 的刷新";
  LuaValue inner = luaEnv_->Get(payload, "refresh");
  // The script may return the new page directly or wrapped in a field named refresh; both forms
  // are read the same way.
  const LuaRef source = inner.IsTable() ? inner.ref : payload;
  for (auto [field, target] : {std::pair{"title", &current_.title}, std::pair{"description", &current_.description},
                               std::pair{"image", &current_.image}}) {
    std::string text = ReadText(source, field, where);
    // Only texts that are present and not empty replace the old ones, so a page that returns just
    // a description keeps its title and image, and a refresh cannot blank a text.
    if (!text.empty()) *target = std::move(text);
  }
  LuaValue options = ReadField(source, "options", LuaType::Table, where);
  // The list is replaced as a whole, and the next choice is looked up in the new one. Without an
  // options field the old options stay.
  if (options.IsTable()) current_.options = options.ref;
  lastOptionRequestedRefresh_ = true;
  // A new context is built because on_select may have changed the run: if it took 20 of 50 money,
  // the enable_if checks of the new page see 30.
  LuaGameEventData data = BuildLuaGameEventData(current_, BuildLuaContext(currentEventLayerId_));
  if (IGameEventPanel* window = Window()) window->Display(data);
}

bool GameEventMgr::ExecuteLuaOption(const LuaEventOptionData* option) {
  // Reset before any early return, so the flag describes this call and not the choice before it.
  lastOptionRequestedRefresh_ = false;
  if (!option) {
    engine::Log::Warning(std::string(kTag) + "Lua 事件选项为空。");
    return false;
  }
  if (!EnsureLuaLoaded()) return false;
  LuaRef ctx = BuildLuaContext(currentEventLayerId_);
  if (!currentLuaEventTable_.Valid()) {
    engine::Log::Warning(std::string(kTag) + "当前没有激活的 Lua 事件。");
    return false;
  }
  // Script failures on this path are turned into exceptions so that one handler can log them; none
  // leaves this function, and the caller gets false.
  try {
    bool ok = false;
    LuaRef refresh;
    if (TryExecuteOptionFunction(option->EventId, option->OptionId, ctx, ok, refresh)) {
      // The refresh is applied even when the script returned false as its verdict, so an option
      // can refuse and still show a new page explaining why.
      if (refresh.Valid()) ApplyRefreshPayload(refresh);
      return ok;
    }
    // The global function receives the ids and the same context, and can serve options without
    // their own on_select. Only its first result is read, so it cannot ask for a refresh.
    LuaValue fallback = luaEnv_->Get(luaRoot_, "execute_option");
    if (fallback.IsFunction()) {
      auto result = luaEnv_->Call(
          fallback.ref, {LuaValue::Str(option->EventId), LuaValue::Str(option->OptionId), LuaValue::Table(ctx)});
      if (!result.ok) throw std::runtime_error(result.error + " (事件 " + current_.key + " 的选项 " + option->OptionId + ")");
      return BooleanResult(result.values, "GameEvents.execute_option");
    }
    engine::Log::Warning(std::string(kTag) + "选项 " + option->OptionId + " 未配置 on_select，且全局 execute_option 也不存在。");
    return false;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kTag) + "执行 Lua 选项异常: " + e.what());
    return false;
  }
}

// Finds the event by the id written in the script, so one without an id cannot be reached by its
// position name. The condition is not run, but the options' enable_if functions are.
bool GameEventMgr::DebugDisplayEventById(const std::string& eventId, int layerId) {
  if (eventId.find_first_not_of(" \t\r\n") == std::string::npos) {
    engine::Log::Warning(std::string(kTag) + "Event id is empty.");
    return false;
  }
  if (!EnsureLuaLoaded()) return false;
  // Kept so that the contexts of options chosen later report this layer too. With a run present,
  // the next random request takes the layer from the run again.
  currentEventLayerId_ = layerId;
  LuaValue events = ReadField(luaRoot_, "events", LuaType::Table, "GameEvents");
  if (!events.IsTable()) {
    engine::Log::Warning(std::string(kTag) + "Lua events 表为空。");
    return false;
  }
  for (long long i = 1;; ++i) {
    LuaValue evt = luaEnv_->Get(events.ref, i);
    if (evt.IsNil()) break;
    if (!evt.IsTable()) continue;
    LuaValue id = luaEnv_->Get(evt.ref, "id");
    if (!id.IsString() || id.text != eventId) continue;
    currentLuaEventTable_ = evt.ref;
    current_ = ReadEvent(currentLuaEventTable_, eventId);
    LuaGameEventData data = BuildLuaGameEventData(current_, BuildLuaContext(layerId));
    data.EventId = eventId;
    IGameEventPanel* window = Window();
    if (!window) {
      engine::Log::Error(std::string(kTag) + "未设置 GameEventPanel 且无法获取 Instance，无法打开 Lua 事件 UI。");
      return false;
    }
    window->Display(data);
    return true;
  }
  engine::Log::Warning(std::string(kTag) + "Could not find Lua event id: " + eventId);
  return false;
}

// Searches the script's text without running it, so it needs no Lua state and no manager. Ids come
// back in the order written, each once, and a missing or blank script gives an empty list.
std::vector<std::string> GameEventMgr::GetAllLuaEventIds() {
  std::vector<std::string> ids;
  auto text = engine::Resources::TryLoadText(DefaultScriptPath);
  if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return ids;
  static const Game::Cards::Pcre2Regex pattern(R"re(id\s*=\s*"([^"]+)")re");
  std::unordered_set<std::string> seen;
  for (const auto& match : pattern.FindAll(*text)) {
    const std::string& id = match.groups[1];
    // The pattern matches option ids as well, and the "opt_" prefix is what tells them apart: from
    // id = "shrine" and id = "opt_leave" only "shrine" is kept. New option ids need that prefix to
    // stay out of the list.
    if (id.find_first_not_of(" \t\r\n") == std::string::npos || id.rfind("opt_", 0) == 0) continue;
    if (seen.insert(id).second) ids.push_back(id);
  }
  return ids;
}

int GameEventMgr::GetPlayerMoney() const {
  IEventRun* run = Quillmoor::Service<IEventRun>::Get();
  return run && run->HasPlayer() ? run->Money() : 0;
}

// Takes the whole cost or nothing: with 30 money a cost of 50 fails and leaves 30, while a cost of
// 30 succeeds and leaves 0. A cost of zero or less succeeds even without a player and changes
// nothing, so a negative cost does not pay out money.
bool GameEventMgr::TryCostPlayerMoney(int cost) {
  if (cost <= 0) return true;
  IEventRun* run = Quillmoor::Service<IEventRun>::Get();
  if (!run || !run->HasPlayer() || run->Money() < cost) return false;
  run->SetMoney(run->Money() - cost);
  return true;
}

}  // namespace Game::GameEvent
