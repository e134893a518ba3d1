/*
 * Turns a skill or usage asset into display text. Construction resolves references first, which
 * splits off the skills and cards the text mentions, and then fills attribute values into what is
 * left. A static stack of asset names, shared by all instances, records whose text is being
 * expanded, and IsBeingExpanded answers from it. The name getters and ToString only assemble
 * stored fields.
 */
#include "cards/CardSkillInfo.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/describe/DescriberMessageUtils.h"
#include "cards/describe/Pcre2Regex.h"

namespace Game::Cards {
namespace {

std::vector<std::string>& ExpansionStack() {
  static std::vector<std::string> stack;
  return stack;
}

// Keeps the name on the stack for exactly as long as its text is expanded.
class ExpansionGuard {
 public:
  explicit ExpansionGuard(const std::string& name) { ExpansionStack().push_back(name); }
  ~ExpansionGuard() { ExpansionStack().pop_back(); }
  ExpansionGuard(const ExpansionGuard&) = delete;
  ExpansionGuard& operator=(const ExpansionGuard&) = delete;
};

}  // namespace

CardSkillInfo::CardSkillInfo(const CardSkillSO& so, std::optional<int> counter) {
  soName = so.name;
  SkillName = so.SkillName;
  std::string format = so.SkillDescriptionFormat;
  // A mergeable skill ends with a reference to the skill that explains merging.
  if (so.IsMergeable) format += ",{Inherit}";
  {
    // The name must be on the stack before parsing starts, because the infos of mentioned skills
    // come out of that call. The scope pops it again even if parsing throws.
    ExpansionGuard guard(so.name);
    ResolveReferences(format, so.Attribute);
  }
  Counter = counter;
  IsMergeable = so.IsMergeable;
  // The buff flag is tested first, so an asset with both flags is shown as a buff.
  if (so.IsBuff) {
    priority = -2;
    NameColorMark = "buff";
  } else if (so.IsTagable) {
    priority = -1;
    NameColorMark = "action";
  }
}

CardSkillInfo::CardSkillInfo(const CardUsageSO& so) { ResolveReferences(so.DescriptionFormat, so.Attribute); }

void CardSkillInfo::ResolveReferences(const std::string& format, const CustomAttribute& attributes) {
  auto parsed = Game::UI::DescriberMessageUtils::ParseDescriptionReference(format);
  subInfos = std::move(parsed.SkillInfos);
  ReferencedCards = std::move(parsed.Cards);
  // Attributes come last, so a brace word that parsing left alone can still be filled, while
  // braces inside an attribute's value are not read as references.
  Description = ParseAttribute(attributes, parsed.Description);
}

std::string CardSkillInfo::ParseAttribute(const CustomAttribute& attributes, const std::string& input) {
  static const Pcre2Regex placeholder("\\{(\\w+)\\}");
  // With an attribute Damage of 3, "Deals {Damage}" becomes "Deals 3".
  return placeholder.ReplaceAll(input, [&](const Pcre2Regex::Match& match) {
    const CardAttribute* attribute = attributes.GetCardAttribute(match.groups[1]);
    // An empty value counts as a value: only a missing one keeps the braces.
    return attribute ? attribute->attributeValue : match.groups[0];
  });
}

std::string CardSkillInfo::GetSkillName(bool isRichText) const {
  if (isRichText) return GetRichTextName();
  return SkillName + (IsMergeable ? "*" : "");
}

std::string CardSkillInfo::GetRichTextName() const {
  const std::string name = SkillName + (IsMergeable ? "*" : "");
  // Tests for presence, not value: a counter of 0 is still printed.
  if (Counter)
    return "<size=125%><" + NameColorMark + ">" + name + " " + std::to_string(*Counter) + "</" + NameColorMark +
           "></size>";
  return "<size=125%><" + NameColorMark + ">" + name + "</" + NameColorMark + "></size>";
}

std::string CardSkillInfo::ToString() const {
  const std::string head = SkillName.empty() ? "" : GetRichTextName() + "\n";
  if (soName.empty()) return head + GetDescription();
  // The bracketed asset name is where the window puts the skill's icon.
  return "[" + soName + "]" + head + GetDescription();
}

bool CardSkillInfo::IsBeingExpanded(const std::string& name) {
  const auto& stack = ExpansionStack();
  return std::find(stack.begin(), stack.end(), name) != stack.end();
}

}  // namespace Game::Cards
