/*
 * Builds and drives a window that shows an event as a title, a text, a picture and a column of
 * option buttons, while holding an input handle and playing its own music. Display and
 * DisplaySimple follow the same path: fill and show the window, replace the old buttons, then take
 * the handle. ClosePanel undoes this by hiding the window, bringing back the earlier music and
 * returning the handle. Build must run first, since it creates the hierarchy and leaves it hidden.
 * While enabled, the panel is registered as the IGameEventPanel service.
 */
#include "ui/GameEventPanel.h"

#include <algorithm>
#include <vector>

#include "cards/describe/CardInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/audio/AudioSource.h"
#include "events/gameevent/GameEventMgr.h"
#include "framework/audio/MusicManager.h"
#include "framework/Service.h"
#include "framework/input/MyInput.h"
#include "ui/UniButton.h"
#include "ui/kit/UIKit.h"

namespace Game::UI {

namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// The blocks in Build are placed by hand against these sizes. Across, the picture spans x -710 to
// -150 and the text column -110 to 710, inside a window reaching 750 each way; changing one size
// means checking the centres too.
constexpr glm::vec2 kWindowSize{1500.0f, 880.0f};
constexpr glm::vec2 kPictureSize{560.0f, 560.0f};
constexpr glm::vec2 kOptionSize{820.0f, 76.0f};
constexpr int kSortingOrder = 50;

// With both anchors on the parent's centre, the size delta is the real size and `centre` is an
// offset from the middle of the parent.
RectTransform* Place(GameObject& object, glm::vec2 centre, glm::vec2 size) {
  RectTransform* rect = engine::ui::EnsureRect(&object);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(centre);
  rect->SetSizeDelta(size);
  return rect;
}

// Looks at direct children only and takes the first with that name; null when there is none or it
// carries no Text, so callers check the result.
engine::ui::Text* ChildText(GameObject& object, const std::string& name) {
  for (engine::Transform* child : object.transform().children())
    if (child->gameObject()->name() == name) return child->gameObject()->GetComponent<engine::ui::Text>();
  return nullptr;
}

void RegisterOptionButton() {
  engine::Templates::Register(GameEventPanel::OptionButtonTemplate, [](GameObject& object) {
    // The option is laid out by its root; the button fills it.
    engine::ui::EnsureRect(&object)->SetSizeDelta(kOptionSize);
    engine::ui::Button* button = Kit::MakeButton(object.transform(), "", {});
    GameObject& made = *button->gameObject();
    made.GetComponent<RectTransform>()->SetSizeDelta(kOptionSize);
    auto* uni = made.AddComponent<UniButton>();
    // The hover target that shows what the option's text refers to.
    made.AddComponent<CardInfo>();
    uni->button = button;
    uni->text = ChildText(made, "Label");
    if (uni->text) {
      uni->text->fontSize = 32.0f;
      uni->text->bold = false;
    }
  });
}

}  // namespace

// The panel component sits on the canvas layer and the window is its child, so hiding the window
// leaves the panel enabled and still registered. The option template has to be registered before
// the Load below asks for it.
GameEventPanel* GameEventPanel::Build(GameObject& sceneRoot) {
  RegisterOptionButton();
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(sceneRoot, kSortingOrder);
  GameObject& layer = *canvas->gameObject();
  auto* panel = layer.AddComponent<GameEventPanel>();

  GameObject* root = GameObject::Create("EventWindow", &layer.transform());
  RectTransform* rootRect = engine::ui::EnsureRect(root);
  rootRect->SetAnchors({0, 0}, {1, 1});
  rootRect->SetOffsetMin({0, 0});
  rootRect->SetOffsetMax({0, 0});
  // The dimmed scene behind catches the pointer, so nothing under the window is pressed.
  root->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.55f));

  RectTransform* window = Kit::MakeWindow(root->transform(), "", kWindowSize);
  GameObject& frame = *window->gameObject();
  panel->title = ChildText(frame, "Title");

  GameObject* picture = GameObject::Create("Picture", &frame.transform());
  Place(*picture, {-430.0f, 20.0f}, kPictureSize);
  panel->image = picture->AddComponent<engine::ui::Image>();
  panel->image->preserveAspect = true;
  panel->image->raycastTarget = false;

  engine::ui::Text* text = Kit::MakeLine(frame.transform(), "", 34.0f, kOptionSize.x);
  Place(*text->gameObject(), {300.0f, 150.0f}, {kOptionSize.x, 300.0f});
  text->alignment = engine::ui::TextAnchor::UpperLeft;
  text->wrap = true;
  text->lineSpacing = 1.15f;
  panel->description = text;

  GameObject* options = GameObject::Create("Options", &frame.transform());
  // Four options fit the 380 height: 4 * 76 + 3 * 14 = 346. A fifth would need 436.
  Place(*options, {300.0f, -215.0f}, {kOptionSize.x, 380.0f});
  auto* list = options->AddComponent<engine::ui::VerticalLayoutGroup>();
  list->spacing = 14.0f;
  list->childAlignment = engine::ui::TextAnchor::LowerCenter;
  list->childForceExpandHeight = false;
  list->childForceExpandWidth = false;
  panel->optionParent = &options->transform();
  panel->buttonPrefab = engine::Templates::Load(OptionButtonTemplate);
  panel->root = root;
  root->SetActive(false);
  return panel;
}

void GameEventPanel::OnEnable() { Quillmoor::Service<Game::GameEvent::IGameEventPanel>::Register(this); }

void GameEventPanel::OnDisable() {
  Quillmoor::Service<Game::GameEvent::IGameEventPanel>::Unregister(this);
  // A window that goes with its scene never leaves input locked.
  if (holdsHandle_) {
    holdsHandle_ = false;
    MyInput::ReturnHandle(InputHandle);
  }
}

bool GameEventPanel::IsShown() const {
  GameObject* window = root.Get();
  return window && window->activeSelf();
}

// Returns whether the window was already up, read before it is activated; the callers hand this on
// to TakeHandle.
bool GameEventPanel::ShowTexts(const std::string& eventTitle, const std::string& eventDescription,
                               const std::string& spritePath) {
  const bool wasShown = IsShown();
  if (GameObject* window = root.Get()) window->SetActive(true);
  // Only a fresh opening starts the music. Doing it again on a refresh would find the event track
  // playing and overwrite the remembered scene track with null.
  if (!wasShown) PlayEventMusic();
  if (title) {
    title->richText = true;
    title->SetText(EventDisplayText(eventTitle));
  }
  if (description) {
    description->richText = true;
    description->SetText(EventDisplayText(eventDescription));
  }
  if (image) {
    std::shared_ptr<engine::Texture> texture = spritePath.empty() ? nullptr : engine::Texture::Load(spritePath);
    image->SetSprite(texture ? engine::Sprite::Create(texture) : nullptr);
    // An empty path or a failed load switches the image off, so no picture from an earlier event
    // stays behind.
    image->SetEnabled(texture != nullptr);
  }
  return wasShown;
}

void GameEventPanel::ClearOptions() {
  if (!optionParent) return;
  // A copy of the list, so that removing children cannot disturb the loop.
  std::vector<engine::Transform*> children = optionParent->children();
  for (engine::Transform* child : children) {
    // Deactivated first, so an old button is out of sight before the new ones are added, whenever
    // the destruction itself takes effect.
    child->gameObject()->SetActive(false);
    engine::Destroy(child->gameObject());
  }
}

GameObject* GameEventPanel::AddOption(const std::string& label, std::function<void()> onClick, bool interactable) {
  if (!optionParent || !buttonPrefab) return nullptr;
  GameObject* option = engine::Instantiate(*buttonPrefab, optionParent);
  option->SetActive(true);
  if (auto* uni = option->GetComponentInChildren<UniButton>()) uni->Init(label, std::move(onClick), interactable);
  return option;
}

// A refresh of an open window that already holds the handle takes no second one.
void GameEventPanel::TakeHandle(bool wasShown) {
  if (wasShown && holdsHandle_) return;
  MyInput::Handle(InputHandle);
  holdsHandle_ = true;
}

void GameEventPanel::Display(const Game::GameEvent::LuaGameEventData& eventData) {
  const bool wasShown = ShowTexts(eventData.EventTitle, eventData.EventDescription, eventData.EventSpritePath);
  ClearOptions();
  for (const Game::GameEvent::LuaEventOptionData& option : eventData.Options) {
    // The click comes after Display has returned, so the callback keeps its own copy of the
    // option, and a Ref that yields null once the panel is gone.
    engine::Ref<GameEventPanel> self(this);
    AddOption(
        option.OptionDescription,
        [self, option] {
          if (GameEventPanel* panel = self.Get()) panel->OnOptionClicked(option);
        },
        option.IsEnabled);
  }
  // A window the player cannot leave would hold input for good: without an
  // option that can be pressed, one that only closes the window is added.
  const bool anyEnabled = std::any_of(eventData.Options.begin(), eventData.Options.end(),
                                      [](const Game::GameEvent::LuaEventOptionData& o) { return o.IsEnabled; });
  // Also true for an event with no options at all, as any_of over an empty list is false.
  if (!anyEnabled) {
    engine::Log::Warning("[GameEventPanel] Event " + eventData.EventId +
                         " offers no option that can be chosen; a leave button is shown.");
    engine::Ref<GameEventPanel> self(this);
    AddOption(
        LeaveLabel,
        [self] {
          if (GameEventPanel* panel = self.Get()) panel->ClosePanel();
        },
        true);
  }
  TakeHandle(wasShown);
}

// The window closes only when the option succeeded, is marked to close, and did not ask for a
// refresh; otherwise it stays open.
void GameEventPanel::OnOptionClicked(const Game::GameEvent::LuaEventOptionData& option) {
  auto* manager = Game::GameEvent::GameEventMgr::Instance();
  if (!manager) return;
  const bool ok = manager->ExecuteLuaOption(&option);
  if (ok && option.closePanelAfterSelect && !manager->LastLuaOptionRequestedRefresh()) ClosePanel();
}

// The confirm callback may be empty, and the button then just closes the window. Otherwise it runs
// before the close, and the panel is looked up only afterwards, in case the callback destroyed it.
void GameEventPanel::DisplaySimple(const std::string& eventTitle, const std::string& eventDescription,
                                   const std::string& eventSpritePath, const std::string& buttonText,
                                   std::function<void()> onConfirm) {
  const bool wasShown = ShowTexts(eventTitle, eventDescription, eventSpritePath);
  ClearOptions();
  engine::Ref<GameEventPanel> self(this);
  AddOption(
      buttonText,
      [self, onConfirm] {
        if (onConfirm) onConfirm();
        if (GameEventPanel* panel = self.Get()) panel->ClosePanel();
      },
      true);
  TakeHandle(wasShown);
}

void GameEventPanel::PlayEventMusic() {
  auto* music = Quillmoor::Audio::MusicManager::Instance();
  if (!Music || !music) return;
  engine::AudioSource* source = music->audioSource.Get();
  // Remembers a clip only if it is playing and is not the event track itself. Null means
  // RestoreMusic will play nothing.
  musicBefore_ = source && source->isPlaying() && source->clip != Music ? source->clip : nullptr;
  music->PlayMusic(Music, true);
}

// A scene that an option opened starts its own music after this, when it enters.
void GameEventPanel::RestoreMusic() {
  // Moved out and cleared, so a remembered track is brought back at most once.
  std::shared_ptr<engine::AudioClip> before = std::move(musicBefore_);
  musicBefore_.reset();
  auto* music = Quillmoor::Audio::MusicManager::Instance();
  if (Music && before && music) music->PlayMusic(before, true);
}

void GameEventPanel::ClosePanel() {
  // Read before hiding: closing an already hidden window must not touch the music, though the
  // handle is still returned.
  const bool wasShown = IsShown();
  if (GameObject* window = root.Get()) window->SetActive(false);
  if (wasShown) RestoreMusic();
  holdsHandle_ = false;
  // Every "event" handle goes back (the list keeps each name once at most).
  MyInput::ReturnHandle(InputHandle);
}

}  // namespace Game::UI
