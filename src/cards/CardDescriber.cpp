/*
 * Turns a card's record, usage and skills into display text. GetBaseSkilInfo gathers the infos,
 * GetDescriberMessage sorts them and lays them out below the name, and GetDescription runs that
 * whole path to pick a single line from it. The set of texts already shown is a member, but it
 * serves one build at a time.
 */
#include "cards/CardDescriber.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardSkillInfo.h"
#include "cards/CardSkillManager.h"
#include "cards/CardUsage.h"
#include "cards/CardUtils.h"
#include "cards/config/ConfigLoader.h"
#include "cards/describe/DescriberMessageUtils.h"

namespace Game::Cards {
namespace {
constexpr const char* kNoLawnPlantingAsset = "NoLawnPlanting";
}

// Collects in the order usage, tag, skills, which later decides between infos of equal priority.
// Only non-creatures show their usage, and only friendly creatures can get the planting tag.
// Without a card the list is empty.
std::vector<std::shared_ptr<CardSkillInfo>> CardDescriber::GetBaseSkilInfo() {
  std::vector<std::shared_ptr<CardSkillInfo>> infos;
  if (!card) return infos;
  const CardData& data = *card->cardData;
  if (data.CardClass != CardClass::Creature && card->Usage())
    if (auto info = card->Usage()->GetCardSkillInfo()) infos.push_back(std::move(info));
  if (!data.IsEnemy && data.CardClass == CardClass::Creature)
    TryAddConditionalTagInfo(infos, kNoLawnPlantingAsset, CanPlantOnUnplantableGrid());
  if (card->SkillManager())
    for (const auto& skill : card->SkillManager()->GetSkillList())
      if (auto info = skill->GetCardSkillInfo()) infos.push_back(std::move(info));
  return infos;
}

bool CardDescriber::CanPlantOnUnplantableGrid() const {
  if (!card) return false;
  const auto& kinds = card->cardData->plantableGridTypList;
  return std::find(kinds.begin(), kinds.end(), GridType::UnPlantable) != kinds.end();
}

void CardDescriber::TryAddConditionalTagInfo(std::vector<std::shared_ptr<CardSkillInfo>>& infos,
                                             const std::string& soName, bool shouldAdd) const {
  if (!shouldAdd) return;
  if (auto so = ConfigLoader::FindSkillAsset(soName)) infos.push_back(std::make_shared<CardSkillInfo>(*so));
}

std::string CardDescriber::GetCardName() const {
  if (!card) return "";
  const std::string& name = card->cardData->CardName;
  // There is no default: a save stores rarity as an integer that is cast unchecked, so a value
  // outside these cases falls through to the uncoloured name below.
  switch (card->cardData->CardRarity) {
    case CardRarity::Normal:
      return "<size=130%><color=#BBBBBB>" + name + "</color></size>";
    case CardRarity::Rare:
      return "<size=130%><color=#00FFff>" + name + "</color></size>";
    case CardRarity::Epic:
      return "<size=130%><rainb>" + name + "</rainb></size>";
  }
  return "<size=130%>" + name + "</size>";
}

std::vector<Game::UI::DescriberMessage> CardDescriber::GetDescriberMessage() {
  using Game::UI::DescriberMessage;
  using Game::UI::DescriberMessageUtils;
  // Without this, texts left from the previous call would count as repeats in this one.
  contentSet.clear();
  std::vector<DescriberMessage> lines;
  auto infos = GetBaseSkilInfo();
  // Highest priority first, and stable: priorities 1, 5, 5 become 5, 5, 1 with the two fives in
  // their gathered order.
  std::stable_sort(infos.begin(), infos.end(),
                   [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });

  DescriberMessageUtils::AddWithoutRepeat(lines, DescriberMessage(GetCardName(), Game::UI::TextAlignmentOptions::Center),
                                          &contentSet);
  // Mentioned skills are held back until the loop ends, so they follow every main block, while
  // card previews are added directly after the text that refers to them.
  std::vector<std::shared_ptr<CardSkillInfo>> subInfos;
  for (const auto& info : infos) {
    DescriberMessageUtils::AddWithoutRepeat(lines, DescriberMessage(info->ToString()), &contentSet);
    DescriberMessageUtils::AddCardPreviewMessages(lines, info->ReferencedCards);
    subInfos.insert(subInfos.end(), info->subInfos.begin(), info->subInfos.end());
  }
  DescriberMessageUtils::AddSkillInfoMessages(lines, subInfos, &contentSet, std::string(SubInfoBackgroundColor),
                                              SubInfoAlpha);
  return lines;
}

// Builds the full window text and so also resets contentSet. Creatures return early, before that
// work is done.
std::string CardDescriber::GetDescription() {
  if (!card) return "";
  const CardClass cardClass = card->cardData->CardClass;
  if (cardClass != CardClass::Skill && cardClass != CardClass::Status && cardClass != CardClass::Grid) return "";
  auto lines = GetDescriberMessage();
  // The name is added first, at index 0, so the face text is the line at index 1, after the sort
  // by priority.
  if (lines.size() < 2) return "";
  return CardUtils::ReplaceStrColor(lines[1].Content);
}

}  // namespace Game::Cards
