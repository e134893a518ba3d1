// A tween of one value from where it is when the tween starts to an end value,
// read and written through a getter and a setter. This is how anything is
// tweened: transforms (TransformTweens.h), and colours, alphas, anchored
// positions or material values through their own accessors.
#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"

namespace engine::tween {

// One loop of a tween that has a fixed length of its own (not a sequence).
class Tweener : public Tween {
 protected:
  explicit Tweener(float duration) { SetLoopDuration(duration > 0.0f ? duration : 0.0f); }
};

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                     std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>;

// Build with To (which hands it to the manager); one made directly is driven
// only by a sequence it is added to.
template <TweenValue T>
class ValueTween : public Tweener {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, const T& end, float duration)
      : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 protected:
  void Begin() override {
    if (TargetAlive() && getter_) start_ = getter_();
  }

  void Render(float local, int loopIndex) override {
    if (!TargetAlive() || !setter_) return;
    const float f = EasedFraction(local);
    if constexpr (std::is_same_v<T, glm::quat>) {
      setter_(f == 1.0f ? end_ : glm::slerp(start_, end_, f));
    } else {
      T value = f == 1.0f ? end_ : start_ + (end_ - start_) * f;  // ends land exactly
      if (loopType() == LoopType::Incremental) value += (end_ - start_) * static_cast<float>(loopIndex);
      setter_(value);
    }
  }

  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
};

template <class T>
using ValueTweenPtr = std::shared_ptr<ValueTween<T>>;

// Tweens whatever the accessors reach from its value at the start to `end`.
// The value type follows `end`: float, glm::vec2/vec3/vec4 (colours) or glm::quat.
template <TweenValue T, class G, class S>
ValueTweenPtr<T> To(G getter, S setter, const T& end, float duration) {
  auto tween = std::make_shared<ValueTween<T>>(typename ValueTween<T>::Getter(std::move(getter)),
                                               typename ValueTween<T>::Setter(std::move(setter)), end, duration);
  detail::Register(tween);
  return tween;
}

// A float from `from` to `to` handed to `setter`: a progress value driving
// something that is not a value of its own (a point along a curve, say).
inline ValueTweenPtr<float> Float(float from, float to, float duration, std::function<void(float)> setter) {
  auto value = std::make_shared<float>(from);
  return To(
      [value] { return *value; },
      [value, setter = std::move(setter)](float v) {
        *value = v;
        setter(v);
      },
      to, duration);
}

}  // namespace engine::tween
