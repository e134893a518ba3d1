/*
 * Draws one targeting line by making an instance of a registered template and rewriting its two
 * end points on each update. RegisterTemplate has to run before an Indicator is built, because the
 * constructor looks the template up by path; if that yields no line, the drawing calls do nothing.
 * The line and both anchors are held as engine references that are looked up again at each use,
 * and Release clears all three.
 */
#include "cards/view/Indicator.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace {

// Dashes along the line: two texels on, two off, repeated a few times per unit.
std::shared_ptr<engine::Texture> DashTexture() {
  // The weak pointer shares one texture between callers without keeping it alive; once its last
  // holder is gone, the next call builds it again.
  static std::weak_ptr<engine::Texture> cached;
  if (auto live = cached.lock()) return live;
  auto texture = std::make_shared<engine::Texture>(4, 1, "IndicatorDash");
  for (int x = 0; x < 4; ++x) texture->SetPixel(x, 0, x < 2 ? engine::Colors::white : engine::Colors::clear);
  // Repeat carries the four texels on along the line, and point filtering keeps the dash ends hard
  // instead of blending white into clear.
  texture->wrapMode = engine::WrapMode::Repeat;
  texture->filterMode = engine::FilterMode::Point;
  texture->Apply();
  cached = texture;
  return texture;
}

void BuildLine(engine::GameObject& root) {
  auto* line = root.AddComponent<engine::LineRenderer>();
  line->useWorldSpace = true;
  line->textureTiling = 8.0f;
  auto material = engine::Material::Create("Unlit");
  material->name = "Indicator";
  material->transparent = true;
  material->SetMainTexture(DashTexture());
  material->SetColor("_MainColor", engine::Colors::white);
  line->SetMaterial(material);
}

}  // namespace

void Indicator::RegisterTemplate() { engine::Templates::Register(TemplatePath, BuildLine); }

Indicator::Indicator(float width, engine::Transform* parent) {
  const engine::Template* source = engine::Templates::Load(TemplatePath);
  engine::GameObject* object = source ? engine::Instantiate(*source, parent) : nullptr;
  auto* line = object ? object->GetComponent<engine::LineRenderer>() : nullptr;
  if (!line) return;
  line->SetWidth(width);
  lineRenderer_ = line;
}

Indicator::~Indicator() { Release(); }

engine::Transform* Indicator::sourcePoint() const { return source_ ? &source_->transform() : nullptr; }
engine::Transform* Indicator::targetPoint() const { return target_ ? &target_->transform() : nullptr; }
void Indicator::FixSourcePoint(engine::Transform* anchor) { source_ = anchor ? anchor->gameObject() : nullptr; }
// Null clears the target, which hands the end of the line back to the mouse.
void Indicator::FixTargetPoint(engine::Transform* anchor) { target_ = anchor ? anchor->gameObject() : nullptr; }

void Indicator::SetColor(const engine::Color& color) {
  if (auto* line = lineRenderer_.Get()) line->material()->SetColor("_MainColor", color);
}

void Indicator::Update() {
  engine::LineRenderer* line = lineRenderer_.Get();
  engine::Transform* source = sourcePoint();
  if (!line || !source) return;
  glm::vec3 end(0.0f);
  // A target anchor wins; the mouse is read only when there is none.
  if (engine::Transform* target = targetPoint()) {
    end = target->position();
  } else if (engine::Camera* camera = engine::Camera::main()) {
    engine::RaycastHit hit;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // Only the "Desktop" layer can stop the ray. A hit at height 1.0 ends the line at 1.02, just
    // off the surface.
    if (engine::Physics::Raycast(ray, hit, MouseRayDistance, engine::LayerMask::GetMask({"Desktop"})))
      end = hit.point + glm::vec3(0.0f, DeskLift, 0.0f);
  }
  line->SetPositions({source->position(), end});
}

void Indicator::SetActive(bool IsActive) {
  if (auto* line = lineRenderer_.Get()) line->gameObject()->SetActive(IsActive);
}

void Indicator::Release() {
  source_.Reset();
  target_.Reset();
  // The whole instance goes, not just its line component. A second call finds the reference empty
  // and skips this.
  if (auto* line = lineRenderer_.Get()) engine::Destroy(line->gameObject());
  lineRenderer_.Reset();
}
