/*
 * Draws a sprite, or a plain white texture when there is none, into an element's rectangle. Draw
 * takes the rectangle from DrawnRect, which may shrink it to the sprite's proportions, then picks
 * one of three paths. A full image goes out as one quad, a straight fill crops that quad and its
 * texture region together, and a radial fill builds a fan mesh and scales it onto the rectangle.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

#include "engine/ui/UIDraw.h"

namespace engine::ui {
namespace {

// A fan from the centre of the unit quad sweeping `amount` of a turn.
std::shared_ptr<Mesh> RadialMesh(float amount, int origin, bool clockwise) {
  auto mesh = std::make_shared<Mesh>();
  constexpr int kSteps = 48;
  // The step count shrinks with the sweep, so segments stay at about 7.5 degrees: a quarter turn
  // takes ceil(48 * 0.25) = 12. The floor of 1 keeps the division by steps below valid.
  int steps = std::max(1, static_cast<int>(std::ceil(kSteps * amount)));
  // Origin 0 starts at -90 degrees, the bottom; each further origin adds 90, so 1 is right and 2
  // is top.
  float start = std::numbers::pi_v<float> * (-0.5f + 0.5f * static_cast<float>(origin % 4)) ;
  float dir = clockwise ? -1.0f : 1.0f;
  // Points on the square's edge, so a full sweep covers the whole rectangle.
  auto edge = [](float angle) {
    glm::vec2 d(std::cos(angle), std::sin(angle));
    float m = std::max(std::abs(d.x), std::abs(d.y));
    // Dividing by the larger component pushes the point out to the square: 45 degrees gives (0.5,
    // 0.5), the corner.
    return d / m * 0.5f;
  };
  mesh->vertices.push_back({glm::vec3(0, 0, 0), glm::vec3(0, 0, -1), glm::vec2(0.5f, 0.5f)});
  for (int i = 0; i <= steps; ++i) {
    float angle = start + dir * 2.0f * std::numbers::pi_v<float> * amount * static_cast<float>(i) / steps;
    glm::vec2 p = edge(angle);
    mesh->vertices.push_back({glm::vec3(p, 0), glm::vec3(0, 0, -1), p + glm::vec2(0.5f)});
  }
  // The centre is vertex 0 and the rim takes 1 to steps + 1, so i + 1 stays in range.
  for (int i = 1; i <= steps; ++i) {
    mesh->indices.push_back(0);
    mesh->indices.push_back(static_cast<uint32_t>(i));
    mesh->indices.push_back(static_cast<uint32_t>(i + 1));
  }
  return mesh;
}

}  // namespace

glm::vec2 Image::NativeSize() const {
  if (!sprite_) return glm::vec2(0.0f);
  // A sprite 200 pixels wide at 50 pixels per unit comes out 400 wide.
  float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100.0f;
  return glm::vec2(sprite_->rect.z, sprite_->rect.w) * (100.0f / ppu);
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform* rect = rectTransform();
  rect->SetSizeWithCurrentAnchors(0, NativeSize().x);
  rect->SetSizeWithCurrentAnchors(1, NativeSize().y);
}

UIRect Image::DrawnRect() {
  UIRect r = rectTransform()->rect();
  // These tests also keep the two aspect divisions below from dividing by zero.
  if (!preserveAspect || !sprite_ || sprite_->rect.z <= 0 || sprite_->rect.w <= 0 || r.height == 0) return r;
  float spriteAspect = sprite_->rect.z / sprite_->rect.w;
  float rectAspect = r.width / r.height;
  glm::vec2 c = r.center();
  // A 2:1 sprite in a 100 by 100 rectangle becomes 100 by 50, then is recentred on the centre
  // taken before the change.
  if (spriteAspect > rectAspect) r.height = r.width / spriteAspect;
  else r.width = r.height * spriteAspect;
  r.x = c.x - r.width * 0.5f;
  r.y = c.y - r.height * 0.5f;
  return r;
}

void Image::Draw(UIDrawContext& context) {
  UIRect r = DrawnRect();
  std::shared_ptr<Texture> texture = sprite_ ? sprite_->texture : Texture::White();
  if (!texture) return;
  glm::vec4 uv = sprite_ ? sprite_->UvRect() : glm::vec4(0, 0, 1, 1);
  Color tint = color() * stateTint;
  if (type == Type::Filled && fillAmount_ < 1.0f) {
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
      // The copy keeps the caller's drawing state, while its emptied list ensures that only the
      // new mesh is appended to the caller's items.
      UIDrawContext sub = context;
      sub.items.clear();
      sub.toCanvas = context.toCanvas;
      glm::mat4 m(1.0f);
      m[0][0] = r.width;
      m[1][1] = r.height;
      m[3] = glm::vec4(r.center(), 0, 1);
      sub.toCanvas = context.toCanvas * m;
      sub.MeshItem(RadialMesh(fillAmount_, fillOrigin, fillClockwise), texture, uv, tint, material());
      for (auto& item : sub.items) context.items.push_back(std::move(item));
      return;
    }
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    bool fromFar = fillOrigin == 1;
    float full = axis == 0 ? r.width : r.height;
    float kept = full * fillAmount_;
    float u0 = axis == 0 ? uv.x : uv.y, u1 = axis == 0 ? uv.z : uv.w;
    // The texture region is cut by the same fraction as the rectangle, so the picture is cropped
    // and not squeezed. At 0.25 from the far side, a width of 200 moves right by 150 and keeps 50,
    // with u running from 0.75 to 1.
    float cut = (u1 - u0) * fillAmount_;
    if (axis == 0) {
      if (fromFar) {
        r.x += full - kept;
        uv.x = u1 - cut;
      } else {
        uv.z = u0 + cut;
      }
      r.width = kept;
    } else {
      if (fromFar) {
        r.y += full - kept;
        uv.y = u1 - cut;
      } else {
        uv.w = u0 + cut;
      }
      r.height = kept;
    }
  }
  context.Rect(r, texture, uv, tint, material());
}

}  // namespace engine::ui
