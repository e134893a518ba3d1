// The canvas pieces every window of the game is made of, built one way: a canvas
// per scene at one reference size with its scaler, and the window, line,
// button and list pieces placed on it. Each piece is also a template by path
// ("UI/Window", "UI/Line", "UI/Button", "UI/List") for code that instantiates
// by name. Colours and sizes are the game's one look, kept here.
#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Canvas;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game::UI::Kit {

// Every scene's canvas is laid out for this size and scaled to the window.
inline constexpr glm::vec2 ReferenceSize{1920.0f, 1080.0f};

inline constexpr const char* WindowTemplate = "UI/Window";
inline constexpr const char* LineTemplate = "UI/Line";
inline constexpr const char* ButtonTemplate = "UI/Button";
inline constexpr const char* ListTemplate = "UI/List";

// A screen canvas under the scene's object, scaled from the reference size
// (width and height weighed alike), drawn in the given order.
engine::ui::Canvas* AddSceneCanvas(engine::GameObject& sceneRoot, int sortingOrder = 0);

// A framed window centred on its parent, with a title line at its top; its
// content goes under the returned rect's "Content" child.
engine::ui::RectTransform* MakeWindow(engine::Transform& parent, const std::string& title, glm::vec2 size);
// The window's content area (a vertical list), or none for another object.
engine::ui::RectTransform* WindowContent(engine::ui::RectTransform& window);
// One line of text of the given width, centred in its parent.
engine::ui::Text* MakeLine(engine::Transform& parent, const std::string& text, float fontSize = 36.0f,
                           float width = 680.0f);
// A labelled button; `onClick` runs on each click.
engine::ui::Button* MakeButton(engine::Transform& parent, const std::string& label, std::function<void()> onClick);
// A vertical list that stacks its children from the top.
engine::ui::RectTransform* MakeList(engine::Transform& parent, float spacing = 12.0f);

// The four piece templates.
void RegisterTemplates();

}  // namespace Game::UI::Kit
