/*
 * Builds tweens that read and write a transform through a pair of callbacks. Each public function
 * picks a getter and a setter working in the same space and passes them to Make, MakeEuler or a
 * ShakeTween; Bind then sets the target, links the tween to the game object and registers it.
 * Nothing is read from the transform at creation by the shakes: they take their rest value when
 * they begin.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine::tween {
namespace {

// Euler tweens take the shorter way round on each axis, as a turn "to 0°" from
// 350° should move 10° and not 350°.
class EulerTween : public ValueTween<glm::vec3> {
 public:
  using ValueTween<glm::vec3>::ValueTween;

 protected:
  // Runs after the base Begin and rewrites end_, since the short way depends on start_. From 350
  // to 0 the difference is -350, which becomes 10, so end_ is 360; from 10 to 350 it is 340, which
  // becomes -20, so end_ is -10. Whole turns drop out: 0 to 360 does not move.
  void Begin() override {
    ValueTween<glm::vec3>::Begin();
    for (int axis = 0; axis < 3; ++axis) {
      float delta = std::fmod(end_[axis] - start_[axis], 360.0f);
      if (delta > 180.0f) delta -= 360.0f;
      if (delta < -180.0f) delta += 360.0f;
      end_[axis] = start_[axis] + delta;
    }
  }
};

// LinkTo comes after SetTarget so that the life watched is the game object's, whatever SetTarget
// stored. Registration comes last, once the tween is fully bound. P keeps the concrete type, so
// callers get back the kind of tween they asked for.
template <class P>
std::shared_ptr<P> Bind(std::shared_ptr<P> tween, Transform& transform) {
  tween->SetTarget(&transform);
  tween->LinkTo(transform.gameObject());
  detail::Register(tween);
  return tween;
}

template <class T>
ValueTweenPtr<T> Make(Transform& transform, std::function<T()> get, std::function<void(const T&)> set, const T& end,
                      float duration) {
  return Bind(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration), transform);
}

ValueTweenPtr<glm::vec3> MakeEuler(Transform& transform, std::function<glm::vec3()> get,
                                   std::function<void(const glm::vec3&)> set, const glm::vec3& end, float duration) {
  return Bind<ValueTween<glm::vec3>>(std::make_shared<EulerTween>(std::move(get), std::move(set), end, duration),
                                     transform);
}

}  // namespace

// The callbacks hold a bare pointer to the transform, so they may run only while its game object
// lives; Tween::Advance tests TargetAlive before it renders.
ValueTweenPtr<glm::vec3> MoveTo(Transform& transform, const glm::vec3& world, float duration) {
  Transform* t = &transform;
  return Make<glm::vec3>(transform, [t] { return t->position(); }, [t](const glm::vec3& v) { t->SetPosition(v); },
                         world, duration);
}

ValueTweenPtr<glm::vec3> LocalMoveTo(Transform& transform, const glm::vec3& local, float duration) {
  Transform* t = &transform;
  return Make<glm::vec3>(transform, [t] { return t->localPosition(); },
                         [t](const glm::vec3& v) { t->SetLocalPosition(v); }, local, duration);
}

ValueTweenPtr<glm::vec3> ScaleTo(Transform& transform, const glm::vec3& scale, float duration) {
  Transform* t = &transform;
  return Make<glm::vec3>(transform, [t] { return t->localScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); },
                         scale, duration);
}

ValueTweenPtr<glm::vec3> ScaleTo(Transform& transform, float uniformScale, float duration) {
  return ScaleTo(transform, glm::vec3(uniformScale), duration);
}

ValueTweenPtr<glm::vec3> RotateTo(Transform& transform, const glm::vec3& worldEulerDegrees, float duration) {
  Transform* t = &transform;
  return MakeEuler(transform, [t] { return t->eulerAngles(); }, [t](const glm::vec3& v) { t->SetEulerAngles(v); },
                   worldEulerDegrees, duration);
}

ValueTweenPtr<glm::vec3> LocalRotateTo(Transform& transform, const glm::vec3& localEulerDegrees, float duration) {
  Transform* t = &transform;
  return MakeEuler(transform, [t] { return t->localEulerAngles(); },
                   [t](const glm::vec3& v) { t->SetLocalEulerAngles(v); }, localEulerDegrees, duration);
}

// Uses the plain ValueTween: the per-axis shortening of EulerTween has no meaning for quaternion
// components.
ValueTweenPtr<glm::quat> RotateTo(Transform& transform, const glm::quat& world, float duration) {
  Transform* t = &transform;
  return Make<glm::quat>(transform, [t] { return t->rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); },
                         world, duration);
}

ValueTweenPtr<glm::quat> LocalRotateTo(Transform& transform, const glm::quat& local, float duration) {
  Transform* t = &transform;
  return Make<glm::quat>(transform, [t] { return t->localRotation(); },
                         [t](const glm::quat& q) { t->SetLocalRotation(q); }, local, duration);
}

std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, float duration, const ShakeSettings& settings) {
  Transform* t = &transform;
  // Shared by both callbacks: the first fills it when the shake begins, the second adds each
  // offset to it. Offsets therefore never pile up from frame to frame.
  auto rest = std::make_shared<glm::vec3>(0.0f);
  return Bind(std::make_shared<ShakeTween>([t, rest] { *rest = t->localPosition(); },
                                           [t, rest](const glm::vec3& offset) { t->SetLocalPosition(*rest + offset); },
                                           duration, settings),
              transform);
}

std::shared_ptr<ShakeTween> ShakeRotation(Transform& transform, float duration, const ShakeSettings& settings) {
  Transform* t = &transform;
  auto rest = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
  // The offset is multiplied on the right of the rest rotation, so it turns about the object's own
  // axes as they stand at rest.
  return Bind(std::make_shared<ShakeTween>(
                  [t, rest] { *rest = t->localRotation(); },
                  [t, rest](const glm::vec3& offset) { t->SetLocalRotation(*rest * Transform::EulerToQuat(offset)); },
                  duration, settings),
              transform);
}

}  // namespace engine::tween
