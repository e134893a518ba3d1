/*
 * Runs the event operations in which the player picks cards. Each public request starts a
 * coroutine on the run manager and gives its caller no result. The coroutine waits for its turn,
 * closes the event window, lets a frame pass, gathers candidate cards and opens the picker through
 * Pick; the deck change happens in the confirm callback, or for painting after a further wait for
 * the drawing. The flag requestRunning is shared by all requests, and a Turn in the coroutine's
 * frame gives it back on each way out, so a plain co_return is enough to stop early.
 */
#include "events/gameevent/EventRequests.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "battle/DeckPileType.h"
#include "battle/DeckUtils.h"
#include "battle/IBattleRun.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "cards/config/CardSkillSO.h"
#include "cards/config/ConfigLoader.h"
#include "cards/view/CardViewUtils.h"
#include "engine/render/Texture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ResetList.h"
#include "engine/Routine.h"
#include "events/gameevent/EventEffectBridge.h"
#include "events/gameevent/IEventCardPicker.h"
#include "events/gameevent/IEventDrawingPanel.h"
#include "events/gameevent/IEventRun.h"
#include "events/gameevent/IGameEventPanel.h"
#include "framework/SceneResetOrder.h"
#include "framework/Service.h"
#include "framework/input/MyInput.h"
#include "run/RogueManager.h"

namespace Game::GameEvent {

using Game::Cards::CardClass;
using Game::Cards::CardType;
using CardPtr = IEventCardPicker::CardPtr;
using CardList = std::vector<CardPtr>;
using SortType = IEventCardPicker::SortType;

namespace {

// One request at a time: a second one started while the first waits for the
// picker waits its turn, so no request is lost or left holding its window.
bool requestRunning = false;
// Frees the turn when the scene is reset, so a request cut off with its scene cannot keep those of
// the next one waiting.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene,
                                      Quillmoor::SceneResetOrder::BattleCountersAndInputHandles,
                                      [] { requestRunning = false; });

// Ownership of the single request slot, tied to the lifetime of the coroutine that declares it.
// Copying is forbidden because two owners would both free the slot.
class Turn {
 public:
  Turn() = default;
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  ~Turn() {
    // Only the holder clears the flag. A coroutine destroyed while still waiting also runs this
    // destructor, and without held_ it would free the slot under the request that is running.
    if (held_) requestRunning = false;
  }
  bool Free() const { return !requestRunning; }
  void Take() {
    requestRunning = true;
    held_ = true;
  }

 private:
  bool held_ = false;
};

// Fills the first {0} and the first {1} only; a later repeat of either stays as text. With "+{1}"
// and a second value of "5" the result is "+5". A text without a placeholder comes back unchanged.
std::string Format(std::string text, const std::string& first, const std::string& second = "") {
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, first);
  if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, second);
  return text;
}

// An empty text counts as blank too, because the search then finds no character at all.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// A script's own hint is used exactly as written: placeholders are filled in the fallback only.
std::string HintOr(const std::string& customHint, const std::string& fallback) {
  return Blank(customHint) ? fallback : customHint;
}

IEventRun* RunWithPlayer() {
  IEventRun* run = Quillmoor::Service<IEventRun>::Get();
  return run && run->HasPlayer() ? run : nullptr;
}

// Looked up again in each callback instead of being captured, because the player may take any time
// to confirm and the run can be gone by then.
Game::Scene::Battle::CardInventory* Deck() {
  IEventRun* run = RunWithPlayer();
  return run ? run->Inventory() : nullptr;
}

void NotifyDeck() {
  if (auto* deck = Deck()) deck->NotifyInventoryChange();
}

// Shows the cards moving to the deck and changes no deck data. Without the panel the change itself
// still stands.
void FlyToDeck(const CardList& cards) {
  if (cards.empty()) return;
  if (auto* panel = Quillmoor::Service<Game::Scene::Battle::ICardTweenPanel>::Get())
    panel->CardEnterPileTween(cards, Game::Scene::Battle::ICardTweenPanel::InventoryPilePos);
}

// Starts the routine on the run manager; nothing without one.
void Start(engine::Routine routine) {
  if (auto* host = Game::Rogue::RogueManager::Instance())
    host->StartCoroutine(std::move(routine));
  else
    engine::Log::Warning("[EventEffectBridge] A card-picking request needs the run manager; nothing happens.");
}

// Waits its turn behind a running request, then takes it.
engine::Routine WaitTurn(Turn& turn) {
  // The lambda refers to a Turn in the frame of the calling coroutine. That is sound only while
  // the caller awaits this routine, as the callers here do.
  if (!turn.Free()) {
    engine::WaitUntil free{[&turn] { return turn.Free(); }};
    co_await free;
  }
  // Follows the wait with no suspension in between, so the slot found free is claimed at once.
  // Another await placed here would let a second request find it free as well.
  turn.Take();
}

// The common first step: the event window closes, then one frame passes.
engine::Routine CloseWindowAndWaitFrame() {
  if (auto* window = Quillmoor::Service<IGameEventPanel>::Get()) window->ClosePanel();
  co_await engine::NextFrame{};
}

// Most requests begin so: their turn taken, the event window closed, a frame passed.
engine::Routine TakeTurnAndCloseWindow(Turn& turn) {
  engine::Routine wait = WaitTurn(turn);
  co_await wait;
  engine::Routine close = CloseWindowAndWaitFrame();
  co_await close;
}

// Opens the picker and waits until it confirmed. `apply` runs inside the
// confirm callback, after the routine is marked finished, and only for a
// number of cards between min and max.
engine::Routine Pick(IEventCardPicker* picker, CardList cards, SortType sort, int minSelect, int maxSelect,
                     std::string hint, std::function<void(const CardList&)> apply) {
  // Shared with both picker callbacks, since the picker may keep them longer than this routine
  // lives.
  auto finished = std::make_shared<bool>(false);
  // Held by this routine only: a confirm that comes after the routine has
  // ended with its run applies nothing.
  auto alive = std::make_shared<char>(0);
  // The callback gets the weak pointer only. Capturing alive itself would keep it from ever
  // expiring, and a late confirm would then still change the deck.
  std::weak_ptr<char> watch = alive;
  IEventCardPicker::Confirm confirm = [finished, watch, minSelect, maxSelect, apply](const CardList& picked) {
    *finished = true;
    if (watch.expired()) return;
    const int count = static_cast<int>(picked.size());
    // Guards the callbacks below: with a minimum of 1, apply may use picked.front() without a
    // check of its own. A pick outside the range is dropped, and the request still ends.
    if (count >= minSelect && count <= maxSelect) apply(picked);
  };
  // A newer opening that supersedes this pick cancels it: the routine ends, nothing applied.
  picker->OpenForSelection(cards, confirm, sort, minSelect, maxSelect, hint, false, [finished] { *finished = true; });
  engine::WaitUntil done{[finished] { return *finished; }};
  // The picker may confirm or cancel while it is being opened; the flag is then already set and
  // there is nothing to wait for.
  if (!*finished) co_await done;
}

IEventCardPicker* Picker() { return Quillmoor::Service<IEventCardPicker>::Get(); }

// The skill class a skill asset of that name makes, by its full class name.
std::string ResolveSkillType(const std::string& skillName) {
  // An empty result means that no class is known: the name is blank, the skill table is not
  // loaded, or the table has no such entry. The candidate builder then blocks no card.
  if (Blank(skillName) || !Game::Cards::ConfigLoader::SkillSODic) return {};
  const auto* so = Game::Cards::ConfigLoader::SkillSODic->Find(skillName);
  if (!so || !*so) return {};
  return std::string(Game::Cards::CardSkillSO::SkillNamespace) + (*so)->ScriptObject;
}

CardList BuildSelectableSkillCards(Game::Scene::Battle::CardInventory& deck, const std::string& blockedSkillType) {
  CardList cards;
  for (const auto& data : deck.CardList) {
    if (!data || data->CardClass != CardClass::Skill) continue;
    auto card = Game::Cards::CardFactory::CreateCard(data);
    if (!card) continue;
    // Leaves out cards that already have the skill, so the player cannot spend the pick on a
    // duplicate. Cards without a skill manager stay in the list.
    if (!blockedSkillType.empty() && card->SkillManager() &&
        card->SkillManager()->IsContainsSkillClass(blockedSkillType))
      continue;
    cards.push_back(card);
  }
  return cards;
}

CardList BuildSelectableFriendlyPlantCards(Game::Scene::Battle::CardInventory& deck) {
  CardList cards;
  for (const auto& data : deck.CardList) {
    // Keeps the player's own creatures only; empty records, enemies and the other card classes are
    // passed over.
    if (!data || data->IsEnemy || data->CardClass != CardClass::Creature) continue;
    if (auto card = Game::Cards::CardFactory::CreateCard(data)) cards.push_back(card);
  }
  return cards;
}

// R2 after its candidates are known: the window closes again, a frame passes,
// one card is picked and gains the skill (and the cost change).
engine::Routine CoPickSkillTagAndAdjustCost(std::string skillName, std::string blockedSkillType, int costDelta,
                                            std::string customHint) {
  engine::Routine close = CloseWindowAndWaitFrame();
  co_await close;
  // Deck and picker are fetched after the frame has passed, because pointers taken before a
  // suspension could be out of date.
  auto* deck = Deck();
  auto* picker = Picker();
  if (!deck || !picker) co_return;
  CardList cards = BuildSelectableSkillCards(*deck, blockedSkillType);
  if (cards.empty()) co_return;
  // Skill name and cost change are captured by value, as the callback runs later than this line.
  std::function<void(const CardList&)> apply = [skillName, costDelta](const CardList& picked) {
    const CardPtr& card = picked.front();
    if (auto* skills = card->SkillManager()) skills->AddCardSkill(skillName, false);
    // The cost never falls below 0: cost 2 with a change of 1 becomes 3, and cost 0 with a change
    // of -1 stays 0.
    if (costDelta != 0) card->cardData->SunCost = std::max(0, card->cardData->SunCost + costDelta);
    // Comes after both the skill and the cost have changed, so whoever reacts to the notice sees
    // the finished card.
    if (auto* skills = card->SkillManager()) skills->NotifySkillDataChanged();
    FlyToDeck(picked);
  };
  engine::Routine pick = Pick(picker, cards, SortType::ByType, 1, 1, customHint, apply);
  co_await pick;
}

// R3 and R4: the candidates are found before the maximum health is taken, so
// nothing is lost for a pick that cannot happen.
engine::Routine CoLoseMaxHpThenPickSkill(int maxHpLoss, std::string skillName, int costDelta, std::string customHint) {
  Turn turn;
  engine::Routine begin = TakeTurnAndCloseWindow(turn);
  co_await begin;
  auto* deck = Deck();
  // The picker is only tested here; the inner routine fetches it again after its own frame.
  if (!deck || !Picker()) co_return;
  const std::string blocked = ResolveSkillType(skillName);
  if (BuildSelectableSkillCards(*deck, blocked).empty()) co_return;
  // A loss that would use up the whole maximum ends the request without a pick. A loss of zero or
  // less counts as paid, so the pick still opens.
  if (!EventEffectBridge::LoseMaxHp(maxHpLoss)) co_return;
  engine::Routine inner = CoPickSkillTagAndAdjustCost(skillName, blocked, costDelta, customHint);
  co_await inner;
}

engine::Routine CoSelectSkillAddTag(std::string skillName, std::string customHint) {
  Turn turn;
  // Takes the turn only, because the inner routine closes the window and waits the frame itself.
  // The turn must stay in this outer frame so that it lasts until the pick is over.
  engine::Routine wait = WaitTurn(turn);
  co_await wait;
  engine::Routine inner = CoPickSkillTagAndAdjustCost(skillName, ResolveSkillType(skillName), 0, customHint);
  co_await inner;
}

engine::Routine CoRemoveThenGain(int removeCount, CardType rewardCardType, int rewardCount, std::string customHint) {
  Turn turn;
  engine::Routine begin = TakeTurnAndCloseWindow(turn);
  co_await begin;
  removeCount = std::max(0, removeCount);
  // Brings the reward into 0 to 100: -3 becomes 0, which makes the request a plain removal, and
  // 250 becomes 100.
  rewardCount = std::min(std::max(0, rewardCount), 100);
  auto* deck = Deck();
  auto* picker = Picker();
  if (!deck || !picker || removeCount < 1) co_return;
  CardList cards = deck->GetCard();
  // The pick demands exactly removeCount cards, so a smaller deck could never satisfy it and the
  // window would stay open. Nothing is removed or given in that case.
  if (static_cast<int>(cards.size()) < removeCount) co_return;
  std::function<void(const CardList&)> apply = [rewardCardType, rewardCount](const CardList& picked) {
    auto* inventory = Deck();
    if (!inventory) return;
    std::vector<Game::Scene::Battle::CardInventory::CardDataPtr> records;
    for (const auto& card : picked)
      if (card) records.push_back(card->cardData);
    // Removal goes by the data records, not by card type, so of two equal cards the chosen one
    // leaves. The records are gathered first and removed in one call, before the rewards join the
    // deck.
    inventory->RemoveCardsByReference(records);
    for (int i = 0; i < rewardCount; ++i) EventEffectBridge::GainCard(rewardCardType);
  };
  engine::Routine pick = Pick(picker, cards, SortType::ByType, removeCount, removeCount,
                HintOr(customHint, Format("Select {0} card(s)", std::to_string(removeCount))), apply);
  co_await pick;
}

engine::Routine CoFragilePowerTrade(std::string customHint) {
  Turn turn;
  engine::Routine begin = TakeTurnAndCloseWindow(turn);
  co_await begin;
  auto* deck = Deck();
  auto* picker = Picker();
  if (!deck || !picker) co_return;
  CardList cards = BuildSelectableFriendlyPlantCards(*deck);
  if (cards.empty()) co_return;
  std::function<void(const CardList&)> apply = [](const CardList& picked) {
    const CardPtr& card = picked.front();
    // Read before the health and the buff are touched, so that the buff equals the attack the card
    // had when picked. A card with attack 3 and health 5 ends with maximum 1, health 1 and a Power
    // buff of 3.
    const int attack = card->cardData->AttackDamage();
    card->cardData->MaxHealth = 1;
    // Lowers a living card to the new maximum; a card at 0 health is not raised to 1.
    if (card->cardData->Health() > 0) card->cardData->SetHealth(1);
    if (attack > 0 && card->SkillManager()) card->SkillManager()->AddCardBuff("Power", attack);
    NotifyDeck();
    FlyToDeck(picked);
  };
  engine::Routine pick = Pick(picker, cards, SortType::ByType, 1, 1,
                HintOr(customHint, "选择 1 张植物：最大生命变为 1，攻击力翻倍"), apply);
  co_await pick;
}

engine::Routine CoMaxHealthBonus(int maxSelectCount, int maxHealthBonus, std::string customHint) {
  Turn turn;
  engine::Routine begin = TakeTurnAndCloseWindow(turn);
  co_await begin;
  auto* deck = Deck();
  auto* picker = Picker();
  if (!deck || !picker || maxHealthBonus == 0) co_return;
  CardList cards = BuildSelectableFriendlyPlantCards(*deck);
  if (cards.empty()) co_return;
  // Zero or a negative limit from the script still allows one card, in step with the minimum of 1
  // passed to the picker.
  const int n = std::max(1, maxSelectCount);
  // A negative bonus counts as a raise of the same size; the sum never wraps.
  const int bonus = std::min(std::abs(static_cast<long long>(maxHealthBonus)), 1'000'000LL);
  // The sum is formed in 64 bits and capped before it goes back into an int: 999,999,500 plus
  // 1,000 is stored as 1,000,000,000. Only the maximum is raised here; current health is left as
  // it is.
  std::function<void(const CardList&)> apply = [bonus](const CardList& picked) {
    for (const auto& card : picked)
      card->cardData->MaxHealth = static_cast<int>(std::min<long long>(
          static_cast<long long>(card->cardData->MaxHealth) + bonus, 1'000'000'000LL));
    NotifyDeck();
    FlyToDeck(picked);
  };
  // The limit is cut to the number of candidates: with n = 5 and three plants, one to three can be
  // picked.
  engine::Routine pick = Pick(picker, cards, SortType::ByType, 1, std::min(n, static_cast<int>(cards.size())),
                HintOr(customHint, Format("选择至多 {0} 张植物：最大生命 +{1}", std::to_string(n),
                                          std::to_string(maxHealthBonus))),
                apply);
  co_await pick;
}

engine::Routine CoRandomPlantsToGain(int candidateCount, int selectCount, std::string customHint) {
  Turn turn;
  engine::Routine begin = TakeTurnAndCloseWindow(turn);
  co_await begin;
  auto* picker = Picker();
  auto* manager = Quillmoor::Service<Game::Scene::Battle::IBattleRun>::Get();
  if (!picker || !manager) co_return;
  // The candidate count is kept within 1 to 50 before the run is asked. The answer may be null and
  // may hold empty entries, so both are checked before cards are made.
  auto configs = manager->GetRandomCardDatas(Game::Cards::CardAccess::Creature, std::clamp(candidateCount, 1, 50));
  CardList cards;
  if (configs)
    for (const auto& config : *configs)
      if (config)
        if (auto card = Game::Cards::CardFactory::CreateCard(*config)) cards.push_back(card);
  if (cards.empty()) co_return;
  // Used as both minimum and maximum, so it must not exceed the cards really made: a wish for 3
  // with only 2 candidates becomes a pick of exactly 2.
  const int k = std::min(std::max(1, selectCount), static_cast<int>(cards.size()));
  std::function<void(const CardList&)> apply = [](const CardList& picked) {
    // The candidates are new cards made for this pick and not part of the deck, so the chosen ones
    // are added and the rest are simply dropped.
    Game::Scene::Battle::DeckUtils::AddCardsToDeck(picked, Game::Scene::Battle::DeckPileType::InventoryPile);
  };
  engine::Routine pick = Pick(picker, cards, SortType::ByRarity, k, k,
                HintOr(customHint, Format("选择 {0} 张植物牌加入你的牌库", std::to_string(k))), apply);
  co_await pick;
}

engine::Routine CoTransformAndGainWither(int transformCount, int witherCount, std::string customHint) {
  Turn turn;
  engine::Routine begin = TakeTurnAndCloseWindow(turn);
  co_await begin;
  auto* deck = Deck();
  auto* picker = Picker();
  if (!deck || deck->CardList.empty() || !picker) co_return;
  CardList cards = deck->GetCard();
  const int k = std::min(std::max(1, transformCount), static_cast<int>(cards.size()));
  // Only the upper end is limited; with a negative count the loop that gives the Wither cards does
  // not run.
  witherCount = std::min(witherCount, 100);
  std::function<void(const CardList&)> apply = [witherCount](const CardList& picked) {
    auto* inventory = Deck();
    if (!inventory) return;
    CardList transformed;
    for (const auto& card : picked) {
      if (!card) continue;
      const auto* config = EventRequests::GetRandomTransformedConfig(card->cardData.get());
      if (!config) continue;
      // Finds the very record of the picked card by pointer, not an equal card. If the record has
      // left the deck in the meantime, the card is skipped.
      auto at = std::find(inventory->CardList.begin(), inventory->CardList.end(), card->cardData);
      if (at == inventory->CardList.end()) continue;
      auto record = Game::Cards::CardFactory::CreateCardDataFromConfig(config);
      // The replacement is made before the slot is written, so a failure here leaves the old card
      // in place. Writing through the iterator keeps the deck's size and order.
      if (!record) continue;
      *at = record;
      if (auto fresh = Game::Cards::CardFactory::CreateCard(record)) transformed.push_back(fresh);
    }
    // No change means no price: without a transformed card no Wither is given. Otherwise the count
    // applies once per request, not per card, so three transformed cards with a count of 2 still
    // bring 2.
    if (transformed.empty()) return;
    inventory->NotifyInventoryChange();
    FlyToDeck(transformed);
    for (int i = 0; i < witherCount; ++i) EventEffectBridge::GainCard(CardType::Wither);
  };
  engine::Routine pick = Pick(picker, cards, SortType::ByType, k, k,
                HintOr(customHint, Format("选择 {0} 张牌：它们会变化成另一张符合规则的牌，并获得 {1} 张枯萎",
                                          std::to_string(k), std::to_string(witherCount))),
                apply);
  co_await pick;
}

// Holds "PAINT" from its making to its end, whichever way the routine ends.
class PaintHandleGuard {
 public:
  PaintHandleGuard() { MyInput::Handle(EventRequests::PaintHandle); }
  // Giving the handle back in the destructor covers each early co_return as well as a coroutine
  // destroyed while it waits.
  ~PaintHandleGuard() { MyInput::ReturnHandle(EventRequests::PaintHandle); }
  PaintHandleGuard(const PaintHandleGuard&) = delete;
  PaintHandleGuard& operator=(const PaintHandleGuard&) = delete;
};

void ShowPaintResult(const std::string& title, const std::string& description) {
  if (auto* window = Quillmoor::Service<IGameEventPanel>::Get())
    window->DisplaySimple(title, description, "Image/Imitator", "继续", nullptr);
}

engine::Routine CoPaintCardAndGainRandomMoney(int minMoney, int maxMoney, std::string customHint) {
  Turn turn;
  engine::Routine begin = TakeTurnAndCloseWindow(turn);
  co_await begin;
  // Declared after the turn and therefore destroyed before it: the input handle is back before the
  // next request can begin.
  PaintHandleGuard paint;
  auto* deck = Deck();
  auto* picker = Picker();
  auto* panel = Quillmoor::Service<IEventDrawingPanel>::Get();
  if (!deck || !picker || !panel) co_return;
  CardList cards;
  for (const auto& data : deck->CardList) {
    if (!data || data->IsEnemy) continue;
    if (auto card = Game::Cards::CardFactory::CreateCard(data)) cards.push_back(card);
  }
  if (cards.empty()) co_return;

  auto chosen = std::make_shared<CardPtr>();
  // Only notes the card. The drawing needs another wait, which a plain callback cannot do, so the
  // rest happens in the routine itself.
  std::function<void(const CardList&)> keep = [chosen](const CardList& picked) { *chosen = picked.front(); };
  engine::Routine pick = Pick(picker, cards, SortType::ByType, 1, 1, HintOr(customHint, "选择 1 张卡牌进行重绘"), keep);
  co_await pick;
  const CardPtr card = *chosen;
  // The pointer is still null when the pick was superseded; the request then ends without a
  // drawing or money.
  if (!card || !card->cardData) co_return;

  std::shared_ptr<engine::Sprite> present;
  // Art the player drew earlier comes before the configured picture. With neither, the panel
  // receives a null image.
  if (card->cardData->HasCustomArt()) {
    present = card->cardData->GetCustomArtSprite();
  } else if (auto config = card->Config(); config && !config->CardArt.empty()) {
    present = Game::Cards::CardViewUtils::LoadSprite(config->CardArt, 100.0f);
  }
  // The panel may go while the player draws (the scene is left): the callbacks
  // then only mark the drawing finished.
  struct Drawing {
    bool finished = false;
    std::shared_ptr<engine::Texture> picture;
  };
  auto drawing = std::make_shared<Drawing>();
  panel->SetOriginCardImage(present);
  panel->OpenForDrawing(
      [drawing](std::shared_ptr<engine::Texture> picture) {
        // The picture is stored before the flag is set, because the routine reads it as soon as it
        // sees the flag.
        drawing->picture = std::move(picture);
        drawing->finished = true;
      },
      [drawing] { drawing->finished = true; });
  engine::WaitUntil drawn{[drawing] { return drawing->finished; }};
  if (!drawing->finished) co_await drawn;

  // Covers a drawing that ended without a picture and a picture the card did not accept. The test
  // order matters: get() is passed on only when there is a picture. No money is paid on this path.
  if (!drawing->picture || !card->cardData->SetCustomArt(drawing->picture.get())) {
    ShowPaintResult("绘画中断", "本次绘画未能保存，但输入状态已经恢复，你可以继续后续流程。");
    co_return;
  }
  NotifyDeck();
  // The bounds may come in either order: 60 and 30 are treated as 30 and 60. Range leaves out its
  // upper end, so high + 1 makes 60 itself possible. IntArg keeps the script's numbers at
  // 2,000,000,000 or below, so the addition fits.
  const int low = std::min(minMoney, maxMoney), high = std::max(minMoney, maxMoney);
  const int reward = engine::Random::Range(low, high + 1);
  EventEffectBridge::GainMoney(reward);
  ShowPaintResult("绘画完成", EventRequests::BuildPaintRewardDescription(reward));
}

}  // namespace

// The text depends on the reward alone, not on the picture. Thresholds are tested from the top and
// each is inclusive: 90 gets the first text, 89 the second, 30 the third and 29 the last.
std::string EventRequests::BuildPaintRewardDescription(int rewardMoney) {
  const char* text =
      rewardMoney >= 90
          ? "围观的人当场看呆了，甚至有人开始怀疑你是不是偷偷请了代笔。这已经不是普通涂鸦了，而是能挂上墙的作品。你获得了 <color=#FFD700>{0}</color> 金币。"
      : rewardMoney >= 60
          ? "委托人原本只想要一张能看的画，结果你硬是画出了点艺术感。他一边点头一边掏钱，你获得了 <color=#FFD700>{0}</color> 金币。"
      : rewardMoney >= 30
          ? "这幅画乍一看有点抽象，细看更抽象，但整体居然还挺顺眼。委托人沉默片刻后决定照常结账。你获得了 <color=#FFD700>{0}</color> 金币。"
          : "委托人盯着这幅画看了很久，最后只说了一句“至少颜色挺丰富”。虽然场面有点尴尬，但你还是拿到了 <color=#FFD700>{0}</color> 金币。";
  return Format(text, std::to_string(rewardMoney));
}

void EventRequests::PaintCardAndGainRandomMoney(int minMoney, int maxMoney, std::string customHint) {
  // The hint is moved into the coroutine's own frame, as the routines take their strings by value.
  // A reference to the caller's string could dangle after the first wait.
  Start(CoPaintCardAndGainRandomMoney(minMoney, maxMoney, std::move(customHint)));
}

void EventRequests::RemoveThenGainCards(int removeCount, CardType rewardCardType, int rewardCount,
                                        std::string customHint) {
  Start(CoRemoveThenGain(removeCount, rewardCardType, rewardCount, std::move(customHint)));
}

void EventRequests::SelectSkillAddTag(std::string skillName, std::string customHint) {
  Start(CoSelectSkillAddTag(std::move(skillName), std::move(customHint)));
}

void EventRequests::LoseMaxHpThenSelectSkillAddTag(int maxHpLoss, std::string skillName, std::string customHint) {
  // The cost change of 0 makes the shared routine leave the card's cost untouched.
  Start(CoLoseMaxHpThenPickSkill(maxHpLoss, std::move(skillName), 0, std::move(customHint)));
}

void EventRequests::LoseMaxHpThenSelectSkillAddTagAndCost(int maxHpLoss, std::string skillName, int costDelta,
                                                          std::string customHint) {
  Start(CoLoseMaxHpThenPickSkill(maxHpLoss, std::move(skillName), costDelta, std::move(customHint)));
}

void EventRequests::SelectPlantForFragilePowerTrade(std::string customHint) {
  Start(CoFragilePowerTrade(std::move(customHint)));
}

void EventRequests::SelectPlantsForMaxHealthBonus(int maxSelectCount, int maxHealthBonus, std::string customHint) {
  Start(CoMaxHealthBonus(maxSelectCount, maxHealthBonus, std::move(customHint)));
}

void EventRequests::SelectRandomPlantsToGain(int candidateCount, int selectCount, std::string customHint) {
  Start(CoRandomPlantsToGain(candidateCount, selectCount, std::move(customHint)));
}

void EventRequests::TransformCardsAndGainWither(int transformCount, int witherCount, std::string customHint) {
  Start(CoTransformAndGainWither(transformCount, witherCount, std::move(customHint)));
}

// Picks the card a deck card turns into, or null when the source, the table or a fitting entry is
// lacking. The result points into the loader's table, so the caller must not delete it and should
// use it only while that table stands.
const Game::Cards::CardConfig* EventRequests::GetRandomTransformedConfig(const Game::Cards::CardData* sourceData) {
  if (!sourceData || !Game::Cards::ConfigLoader::CardConfigsDic) return nullptr;
  const bool creature = sourceData->CardClass == CardClass::Creature;
  std::vector<const Game::Cards::CardConfig*> pool;
  for (const auto& [type, config] : *Game::Cards::ConfigLoader::CardConfigsDic) {
    if (!config) continue;
    // A creature becomes another creature whose type number is below 1000. Any other source draws
    // from skill, grid and status cards together, so a skill may turn into a grid card.
    const bool fits = creature ? config->CardClass == CardClass::Creature && static_cast<int>(config->CardType) < 1000
                               : config->CardClass == CardClass::Skill || config->CardClass == CardClass::Grid ||
                                     config->CardClass == CardClass::Status;
    if (fits) pool.push_back(config.get());
  }
  std::vector<const Game::Cards::CardConfig*> others;
  for (const auto* config : pool)
    if (config->CardType != sourceData->CardType) others.push_back(config);
  // The source's own type is avoided while there is an alternative. If the pool holds nothing
  // else, the card may turn into a new copy of its own type.
  const auto& from = others.empty() ? pool : others;
  if (from.empty()) return nullptr;
  return from[engine::Random::Range(0, static_cast<int>(from.size()))];
}

// True while a request holds the turn, from before its window closes until its routine ends. A
// request that is still waiting does not count by itself.
bool EventRequests::IsRequestRunning() { return requestRunning; }

}  // namespace Game::GameEvent
