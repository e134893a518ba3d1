#include "ui/FloatTextUI.h"

#include <algorithm>

#include "cards/buffs/CardBuff.h"
#include "cards/view/CardViewUtils.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweener.h"
#include "framework/Service.h"

namespace Game::UI {

void FloatTextUI::OnEnable() { Quillmoor::Service<Game::Cards::IFloatTextService>::Register(this); }
void FloatTextUI::OnDisable() { Quillmoor::Service<Game::Cards::IFloatTextService>::Unregister(this); }

void FloatTextUI::DisplaySingleText(engine::Transform* target, const std::string& content, const std::string& colorStr,
                                    Game::Cards::FloatTextAnim anim) {
  if (!target) return;
  auto color = engine::ParseHtmlColor(colorStr);
  if (!color) return;
  Enqueue(target, Entry{content, *color, anim});
}

void FloatTextUI::DisplayBuffDelta(engine::Transform* target, Game::Cards::Buff::CardBuff* buff, int delta,
                                   Game::Cards::FloatTextAnim anim) {
  if (!target || !buff) return;
  const std::string name = buff->SkillSO ? buff->SkillSO->SkillName : "";
  const std::string content = (delta > 0 ? "+" : "") + std::to_string(delta) + " " + name;
  Enqueue(target, Entry{content, Game::Cards::CardViewUtils::GetBuffColor(buff, delta), anim});
}

void FloatTextUI::Enqueue(engine::Transform* target, Entry entry) {
  engine::GameObject* owner = target->gameObject();
  auto queue = std::find_if(queues_.begin(), queues_.end(), [&](const OwnerQueue& q) { return q.owner.Get() == owner; });
  if (queue == queues_.end()) {
    queues_.push_back(OwnerQueue{engine::Ref<engine::GameObject>(owner), {}, 0.0});
    queue = queues_.end() - 1;
  }
  queue->entries.push_back(std::move(entry));
  // The first text of an idle owner shows at once, not on the next frame.
  Pump(*queue);
}

void FloatTextUI::Pump(OwnerQueue& queue) {
  if (queue.entries.empty() || engine::Time::time < queue.nextTime || !queue.owner) return;
  Entry entry = std::move(queue.entries.front());
  queue.entries.pop_front();
  queue.nextTime = engine::Time::time + Interval;
  Show(*queue.owner, entry);
}

void FloatTextUI::Update() {
  std::erase_if(queues_, [](const OwnerQueue& q) { return !q.owner; });
  for (auto& queue : queues_) Pump(queue);
  std::erase_if(shown_, [](const engine::Ref<engine::TextRenderer>& t) { return !t; });
}

std::vector<engine::TextRenderer*> FloatTextUI::ShownTexts() const {
  std::vector<engine::TextRenderer*> texts;
  for (const auto& text : shown_)
    if (text && !text->IsDestroyRequested()) texts.push_back(text.Get());
  return texts;
}

std::string FloatTextUI::PlainText(const std::string& content, float& sizeFactor) {
  sizeFactor = 1.0f;
  std::string plain;
  for (size_t i = 0; i < content.size();) {
    if (content[i] != '<') {
      plain += content[i++];
      continue;
    }
    const size_t close = content.find('>', i);
    if (close == std::string::npos) {
      plain += content.substr(i);
      break;
    }
    const std::string tag = content.substr(i + 1, close - i - 1);
    if (tag.rfind("size=", 0) == 0 && tag.back() == '%') {
      try {
        sizeFactor = std::stof(tag.substr(5, tag.size() - 6)) / 100.0f;
      } catch (...) {
      }
    }
    i = close + 1;
  }
  return plain;
}

void FloatTextUI::Show(engine::GameObject& owner, const Entry& entry) {
  float sizeFactor = 1.0f;
  const std::string plain = PlainText(entry.content, sizeFactor);
  engine::GameObject* object = engine::GameObject::Create("FloatText");
  const glm::vec3 start = owner.transform().position() + glm::vec3(0.0f, StartHeight, 0.0f);
  object->transform().SetPosition(start);
  // Faces the camera so the number reads straight on whatever the view.
  if (engine::Camera* camera = engine::Camera::main()) object->transform().SetRotation(camera->transform().rotation());
  auto* text = object->AddComponent<engine::TextRenderer>();
  text->text = plain;
  text->fontSize = static_cast<int>(BaseFontSize * sizeFactor);
  text->pixelsPerUnit = PixelsPerUnit;
  text->color = entry.color;
  text->outlinePixels = OutlinePixels;
  shown_.emplace_back(text);
  const float direction = entry.anim == Game::Cards::FloatTextAnim::TextUp ? 1.0f : -1.0f;
  Animate(*object, start, direction, entry.color);
}

void FloatTextUI::Animate(engine::GameObject& text, glm::vec3 start, float direction, engine::Color color) {
  // A tween rather than a routine stepping every frame: nothing waits on the
  // frames between its start and its end.
  engine::Ref<engine::GameObject> live(&text);
  auto rise = engine::tween::Float(0.0f, 1.0f, LifeSeconds, [live, start, direction, color](float t) {
    if (!live) return;
    live->transform().SetPosition(start + glm::vec3(0.0f, Travel * t * direction, 0.0f));
    if (auto* renderer = live->GetComponent<engine::TextRenderer>())
      renderer->color = engine::Color(color.r, color.g, color.b, color.a * (1.0f - t * t));
  });
  rise->SetEase(engine::tween::Ease::Linear).LinkTo(&text).OnComplete([live] { engine::Destroy(live.Get()); });
}

}  // namespace Game::UI
