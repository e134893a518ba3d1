/*
 * Swaps the first bracketed skill name in the text on its own object for that skill's icon. The
 * start coroutine finds the placeholder in the text without markup, waits a frame, reads where its
 * "[" was laid out, then rewrites the text and puts a child image at that spot. Each way out of
 * the coroutine sets `settled_`.
 */
#include "ui/InlineImageText.h"

#include "cards/config/ConfigLoader.h"
#include "cards/describe/RichTextUtils.h"
#include "cards/view/CardViewUtils.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Game::UI {
namespace {

// An empty `from` changes nothing; Run relies on that when the text has no placeholder. The search
// resumes behind the inserted text, so `to` may contain `from`.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::shared_ptr<engine::Sprite> InlineImageText::GetSpriteByName(const std::string& name) {
  auto& skills = Cards::ConfigLoader::SkillSODic;
  if (!skills) return nullptr;
  const auto* asset = skills->Find(name);
  if (!asset || !*asset) return nullptr;
  return Cards::CardViewUtils::LoadSprite((*asset)->Icon, 100.0f);
}

// "\[([^\]]+)\]": a "[", at least one character other than "]", then "]".
InlineImageText::Placeholder InlineImageText::FindPlaceholder(const std::string& plainText) {
  for (size_t open = plainText.find('['); open != std::string::npos; open = plainText.find('[', open + 1)) {
    const size_t close = plainText.find(']', open + 1);
    if (close == std::string::npos) break;
    if (close == open + 1) continue;
    Placeholder found;
    found.whole = plainText.substr(open, close - open + 1);
    found.name = plainText.substr(open + 1, close - open - 1);
    // Counted in code points to match the entries of characters(): in "毒[][Venom]" the empty pair
    // is skipped and the "[" at byte 5 gets index 3.
    found.index = engine::ui::DecodeUtf8(plainText.substr(0, open)).size();
    return found;
  }
  return {};
}

void InlineImageText::Start() { StartCoroutine(Run()); }

engine::Routine InlineImageText::Run() {
  auto* text = GetComponent<engine::ui::Text>();
  if (!text) {
    settled_ = true;
    co_return;
  }
  // characters() lays the text out when read: a text without a placeholder is never laid out here.
  const Placeholder placeholder = FindPlaceholder(RichTextUtils::StripRichText(text->text()));

  co_await engine::NextFrame{};

  // Measured before SetText below, which takes the "[" out of the layout. The element's own
  // position serves when the character is not among those laid out.
  glm::vec3 world = transform().position();
  if (!placeholder.whole.empty())
    if (const auto& chars = text->characters(); placeholder.index < chars.size())
      world = transform().TransformPoint(glm::vec3(chars[placeholder.index].bottomLeft, 0.0f));
  auto icon = GetSpriteByName(placeholder.name);

  std::string content = text->text();
  if (!icon) {
    ReplaceAll(content, placeholder.whole, "");
    text->SetText(content);
    settled_ = true;
    co_return;
  }
  // Repeats of the same placeholder become spaces too, but one icon is made, at the first.
  ReplaceAll(content, placeholder.whole, "   ");
  text->SetText(content);
  engine::GameObject* holder = engine::GameObject::Create("InlineIcon", &transform());
  engine::ui::RectTransform* rect = engine::ui::EnsureRect(holder);
  auto* image = holder->AddComponent<engine::ui::Image>();
  image->SetSprite(icon);
  image->SetNativeSize();
  image->raycastTarget = false;
  rect->SetPivot({0.0f, 0.0f});
  // Set after SetNativeSize, so the fixed size wins over the sprite's own.
  rect->SetSizeDelta({IconSize, IconSize});
  holder->transform().SetPosition(world);
  settled_ = true;
}

}  // namespace Game::UI
