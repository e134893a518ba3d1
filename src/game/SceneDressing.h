// The pieces the in-game scene builders dress their scenes with: a flat ground
// of one colour, a title printed on it, the scene's eye, a clickable table
// button and a screen button.
#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

class Button3D;

namespace engine {
class GameObject;
class TextRenderer;
class VirtualCamera;
namespace ui {
class Button;
class Canvas;
}  // namespace ui
}  // namespace engine

namespace game::SceneDressing {

inline constexpr int SceneCanvasOrder = 5;
// The eye of the table scenes and the point it looks at.
inline const glm::vec3 TableEye{0.0f, 5.6f, -4.4f};
inline const glm::vec3 TableLookAt{0.0f, 0.4f, 0.6f};

// The root stays unturned; the slab lies on the table.
engine::GameObject* AddGround(engine::GameObject& root, const engine::Color& colour);
// Printed on the ground, falling in when the scene enters.
// `depth` is how far along the ground from its centre the title lies.
void AddTitle(engine::GameObject& ground, const std::string& title, float depth = 1.0f);
// The scene's virtual camera at the eye, low priority until the scene enters.
engine::VirtualCamera* AddEye(engine::GameObject& root, const glm::vec3& eye = TableEye,
                              const glm::vec3& at = TableLookAt);
// Leant back to face the eye, as the buttons and texts of the table scenes stand.
glm::quat FacingEye(const glm::vec3& at, const glm::vec3& eye = TableEye);
// A labelled slab standing on the table that glows under the pointer.
Button3D* AddTableButton(engine::GameObject& parent, const std::string& label, const glm::vec3& at,
                         const engine::Color& colour);
// Text standing on the table, facing the eye.
engine::TextRenderer* AddTableText(engine::GameObject& parent, const std::string& text, const glm::vec3& at,
                                   int fontSize = 48);
// A screen button anchored at a point of the scene's canvas.
engine::ui::Button* AddScreenButton(engine::ui::Canvas& canvas, const std::string& label, glm::vec2 anchor,
                                    std::function<void()> onClick);

}  // namespace game::SceneDressing
