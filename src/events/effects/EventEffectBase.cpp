/*
 * Carries out the effects of in-game events; apart from EF_Exit, they read their setting from the
 * attribute's "value" text. ValueText rejects missing or blank text, SplitList cuts it at commas,
 * PickOne draws one entry and ParseIgnoringCase turns that name into an enumeration value. In the
 * random effects a name that matches nothing changes nothing and logs a warning.
 */
#include "events/effects/EventEffectBase.h"

#include <cctype>

#include "battle/DeckPileType.h"
#include "battle/DeckUtils.h"
#include "cards/CardType.h"
#include "cards/ItemType.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/scene/SceneType.h"
#include "run/scenes/SceneSwitcher.h"

namespace Game::Events::Effects {

namespace {

std::string Lower(std::string text) {
  // tolower is undefined for most negative values, so each char goes through unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A value of the enumeration by its name in any letter case.
template <Quillmoor::NamedEnum E>
std::optional<E> ParseIgnoringCase(const std::string& name) {
  const std::string wanted = Lower(name);
  for (const auto& [value, entryName] : Quillmoor::EnumNames<E>::Table().Entries())
    if (Lower(entryName) == wanted) return value;
  return std::nullopt;
}

// One entry of the list picked at random; none when the list is empty.
std::optional<std::string> PickOne(const std::vector<std::string>& entries) {
  if (entries.empty()) return std::nullopt;
  // The upper bound has to be exclusive: three entries need an index from 0 to 2.
  return entries[engine::Random::Range(0, static_cast<int>(entries.size()))];
}

void AddToDeck(Game::Cards::CardType type) {
  Game::Scene::Battle::DeckUtils::AddCardToDeck(type, Game::Scene::Battle::DeckPileType::InventoryPile, 1.0f);
}

}  // namespace

std::optional<std::string> EventEffectBase::ValueText(const Game::Cards::CustomAttribute& attribute) {
  std::string text;
  if (!attribute.TryGetAttributeValue("value", text)) return std::nullopt;
  // Only the test ignores whitespace; the text comes back untrimmed, so callers that need a bare
  // name trim it themselves.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  return text;
}

// Blank entries vanish: "a, ,b" gives a and b. Duplicates stay, so in "a,a,b" a fills two of the
// three places PickOne draws from.
std::vector<std::string> EventEffectBase::SplitList(const std::string& text) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Past the last comma find gives npos, which min turns into the text's size; start then
    // becomes size plus one and ends the loop.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::string entry = text.substr(start, comma - start);
    const auto first = entry.find_first_not_of(" \t\r\n");
    if (first != std::string::npos) {
      const auto last = entry.find_last_not_of(" \t\r\n");
      entries.push_back(entry.substr(first, last - first + 1));
    }
    start = comma + 1;
  }
  return entries;
}

void EF_AddItemRandom::Execute(Game::GameEvent::IEventRun& player, const Game::Cards::CustomAttribute& attribute) {
  auto text = ValueText(attribute);
  if (!text) return;
  auto picked = PickOne(SplitList(*text));
  if (!picked) return;
  // Only the drawn entry is checked, so a misspelt name elsewhere in the list shows up only when
  // it is picked.
  if (auto item = ParseIgnoringCase<Game::ITEM::ItemType>(*picked))
    player.AddItem(*item);
  else
    engine::Log::Warning("[EF_AddItemRandom] 无法解析物品类型: " + *picked);
}

void EF_DeckAddCard::Execute(Game::GameEvent::IEventRun&, const Game::Cards::CustomAttribute& attribute) {
  if (!ValueText(attribute)) return;
  AddToDeck(attribute.GetAttributeValue<Game::Cards::CardType>("value"));
}

void EF_DeckAddCardRandom::Execute(Game::GameEvent::IEventRun&, const Game::Cards::CustomAttribute& attribute) {
  auto text = ValueText(attribute);
  if (!text) return;
  auto picked = PickOne(SplitList(*text));
  if (!picked) return;
  if (auto type = ParseIgnoringCase<Game::Cards::CardType>(*picked))
    AddToDeck(*type);
  else
    engine::Log::Warning("[EF_DeckAddCardRandom] 无法解析卡牌类型: " + *picked);
}

void EF_Exit::Execute(Game::GameEvent::IEventRun&, const Game::Cards::CustomAttribute&) {
  if (panel)
    panel->ClosePanel();
  else
    engine::Log::Warning("无法EXIT,找不到PANEL");
}

void EF_SwitchScene::Execute(Game::GameEvent::IEventRun&, const Game::Cards::CustomAttribute& attribute) {
  auto text = ValueText(attribute);
  if (!text) return;
  const std::string name = *text;
  const auto first = name.find_first_not_of(" \t\r\n");
  const auto last = name.find_last_not_of(" \t\r\n");
  // ValueText has ruled out blank text, so first and last are real positions here.
  auto type = Quillmoor::EnumNames<Game::Scene::SceneType>::Table().FromName(name.substr(first, last - first + 1));
  if (!type) {
    engine::Log::Warning("[EF_SwitchScene] 无法解析场景类型: " + *text);
    return;
  }
  auto* switcher = Game::Scene::SceneSwitcher::Instance();
  if (!switcher) {
    engine::Log::Warning("[EF_SwitchScene] SceneSwitcher.Instance 为空，无法切换场景。");
    return;
  }
  switcher->Switch(*type);
}

}  // namespace Game::Events::Effects
