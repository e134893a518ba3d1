/*
 * Binds a scene object to one map node and repaints its body whenever that node raises
 * OnValueChange. The node is held by plain pointer, so whoever owns the map must have the object
 * unbound before the node goes. Pointer events pass through IsAble first; an accepted click
 * prepares what the node opens, marks the visit, then plays a sequence that does the opening.
 * Lines to later nodes belong to the object they start from and are redrawn in LateUpdate.
 */
#include "run/overworld/MapNodeEntity.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/input/MyInput.h"
#include "run/overworld/MapLayer.h"
#include "run/overworld/MapNode.h"
#include "run/overworld/NodeClick.h"
#include "run/scenes/SceneSwitcher.h"

namespace Game::Scene::OverWorld {

const engine::Color MapNodeEntity::VisitedColor{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color MapNodeEntity::SelectableColor = *engine::ParseHtmlColor("#95f8ffff");
const engine::Color MapNodeEntity::PassedColor = *engine::ParseHtmlColor("#a4b9ad");

namespace {
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr const char* kBaseColor = "_BaseColor";
constexpr const char* kEmission = "_EmissionColor";
}  // namespace

MapNodeEntity::~MapNodeEntity() { Unbind(); }

void MapNodeEntity::SetMapNode(MapNode* node) {
  // The previous node must still be alive here, since its event is touched to remove the callback.
  // Unbinding twice is harmless because model_ is null the second time.
  if (model_ && subscription_) model_->OnValueChange.Remove(subscription_);
  subscription_ = 0;
  model_ = node;
  if (!model_) return;
  // Adding the callback does not paint anything, so the node's present state is shown once by
  // hand.
  UpdateView();
  // The callback keeps a weak reference, so a change raised after this object is gone does
  // nothing.
  engine::Ref<MapNodeEntity> self(this);
  subscription_ = model_->OnValueChange.Add([self] {
    if (self) self->UpdateView();
  });
}

void MapNodeEntity::UpdateView() {
  if (!model_ || !meshRenderer) return;
  engine::Material* material = meshRenderer->material();
  if (!material) return;
  // Visited is tested first because a visited node remains selectable. A node in none of the three
  // states leaves the material's colour as it was.
  if (model_->IsVisited()) material->SetColor(kBaseColor, VisitedColor);
  else if (model_->IsSelectable()) material->SetColor(kBaseColor, SelectableColor);
  else if (model_->IsPassed()) material->SetColor(kBaseColor, PassedColor);
}

void MapNodeEntity::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
  if (iconRenderer) iconRenderer->sprite = std::move(sprite);
}

void MapNodeEntity::SetName(const std::string& text) {
  if (testText) testText->text = text;
}

void MapNodeEntity::Connect(MapNodeEntity& other, const engine::Color& color) {
  auto line = std::make_unique<Indicator>(LineWidth, &transform());
  line->SetColor(color);
  line->FixSourcePoint(&transform());
  line->FixTargetPoint(&other.transform());
  line->Update();
  indicatorList.push_back(std::move(line));
  // Entry i here belongs to line i of indicatorList. The stamps are taken after the line is drawn,
  // so LateUpdate leaves it alone until an end moves.
  lineEnds_.emplace_back(transform().branchChanged(), other.transform().branchChanged());
}

void MapNodeEntity::LateUpdate() {
  for (size_t i = 0; i < indicatorList.size(); ++i) {
    Indicator& line = *indicatorList[i];
    // An end can be missing once its object is gone; such a line is skipped.
    if (!line.sourcePoint() || !line.targetPoint()) continue;
    // The map's parents stay put, so an end moves only when its own branch changes.
    const std::pair<uint64_t, uint64_t> ends{line.sourcePoint()->branchChanged(), line.targetPoint()->branchChanged()};
    if (ends == lineEnds_[i]) continue;
    lineEnds_[i] = ends;
    line.Update();
  }
}

// Clears both lists together, because LateUpdate reads them with one index.
void MapNodeEntity::ReleaseLines() {
  for (auto& line : indicatorList) line->Release();
  indicatorList.clear();
  lineEnds_.clear();
}

void MapNodeEntity::HighLight(const engine::Color& color) {
  ChangeIconColor(color);
  if (_animator) _animator->Play(HighLightState);
}

void MapNodeEntity::CancleHighLight() {
  ChangeIconColor(kWhite);
  if (_animator) _animator->Play(NoHighLightState);
}

void MapNodeEntity::ChangeIconColor(const engine::Color& color) {
  if (iconRenderer) iconRenderer->color = color;
}

bool MapNodeEntity::IsAble() const {
  if (!model_ || model_->IsVisited() || !model_->IsSelectable()) return false;
  if (!MyInput::IsMatched("")) return false;
  // A switch in either form: nothing on the map may be chosen until it is over.
  const auto* switcher = Game::Scene::SceneSwitcher::Instance();
  return !(switcher && switcher->IsSwitching);
}

// Returns null without a mesh renderer, so callers that use the result must check it. The tween is
// targeted at the renderer and not the view's transform, so killing the view's tweens leaves the
// glow running.
engine::tween::TweenPtr MapNodeEntity::TweenEmission(const engine::Color& to, float seconds) {
  if (!meshRenderer) return nullptr;
  engine::Ref<engine::MeshRenderer> body = meshRenderer;
  // Getter and setter hold the renderer weakly, as the tween may outlast it: reading then gives
  // black and writing does nothing.
  auto get = [body] {
    const engine::Color c = body && body->material() ? body->material()->GetColor(kEmission) : kBlack;
    return glm::vec4(c.r, c.g, c.b, c.a);
  };
  auto set = [body](const glm::vec4& c) {
    if (body && body->material()) body->material()->SetColor(kEmission, engine::Color(c.r, c.g, c.b, c.a));
  };
  auto tween = engine::tween::To(get, set, glm::vec4(to.r, to.g, to.b, to.a), seconds);
  tween->SetTarget(meshRenderer.Get());
  return tween;
}

void MapNodeEntity::OnPointerEnter() {
  if (!IsAble() || !_view) return;
  // Ends any scaling or shaking still running on the view, which would otherwise compete with the
  // growth to 1.2.
  engine::tween::Tweens::Kill(&_view->transform());
  engine::tween::ScaleTo(_view->transform(), 1.2f, 0.2f);
  TweenEmission(kWhite, 0.2f);
}

void MapNodeEntity::OnPointerExit() {
  if (!IsAble() || !_view) return;
  engine::tween::ScaleTo(_view->transform(), 1.0f, 0.4f);
  TweenEmission(kBlack, 0.2f);
}

void MapNodeEntity::OnPointerClick() {
  if (!IsAble()) return;
  MapNode* node = model_;
  // The battle is drawn first: a battle node that has none stays open, and so do its siblings.
  auto open = NodeClick::Prepare(*node);
  // Leaving before the visit keeps the node and its layer unchanged, so the player can still
  // choose.
  if (!open) return;
  // The visit comes before the animation: IsAble refuses a visited node, so a second click during
  // the shake cannot open it again.
  if (node->Layer()) node->Layer()->Visit(node);
  else node->Visit();

  auto sequence = engine::tween::MakeSequence();
  // Added outside the view check, so the node opens even when there is no view to animate.
  sequence->AppendCallback([open = std::move(*open)] { open(); });
  if (_view) {
    engine::Transform& view = _view->transform();
    engine::tween::Tweens::Kill(&view);
    engine::tween::ShakeSettings shake;
    shake.strength = glm::vec3(0.0f, 10.0f, 10.0f);
    shake.vibrato = 15;
    shake.randomness = 90.0f;
    shake.fadeOut = true;
    // The shake, growth and fade start together with the callback. The shake is longest at 0.3
    // seconds, so the appended shrink runs from 0.3 to 0.7 seconds.
    sequence->Join(engine::tween::ShakeRotation(view, 0.3f, shake));
    sequence->Join(engine::tween::ScaleTo(view, 1.4f, 0.2f));
    if (auto emission = TweenEmission(kBlack, 0.2f)) sequence->Join(emission);
    sequence->Append(engine::tween::ScaleTo(view, 1.0f, 0.4f));
  }
  if (auto* sound = Quillmoor::Audio::Audio3DManager::Instance())
    sound->PlayAtPosition(ClickSound, transform().position(), 1.0f, 1.0f);
}

void MapNodeEntity::OnEnable() {
  // An animator assigned beforehand is kept; the lookup only fills an empty reference.
  if (!_animator) _animator = GetComponent<engine::anim::Animator>();
}

void MapNodeEntity::OnDisable() { ReleaseLines(); }

}  // namespace Game::Scene::OverWorld
