// Colours are plain RGBA floats in 0..1 so that tweens and materials can blend
// them like any other vector. HTML strings ("#RRGGBB", "#RRGGBBAA", a few names)
// parse here because assets and rich text name colours that way.
#pragma once
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace engine {

using Color = glm::vec4;

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
}  // namespace Colors

// "#RGB", "#RRGGBB", "#RRGGBBAA" or a basic colour name; none when it does not parse.
std::optional<Color> ParseHtmlColor(const std::string& text);

}  // namespace engine
