// Position, rotation and scale of a game object relative to its parent, and the
// hierarchy of objects. World values are computed from the chain of parents.
// Axes: +X right, +Y up, +Z forward; euler angles in degrees, applied Z, X, then Y.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include "engine/SceneChanges.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}

  GameObject* gameObject() const { return gameObject_; }
  Transform* parent() const { return parent_; }
  Transform* root();
  // Keeps the world position, rotation and scale when worldPositionStays is true.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
  bool IsChildOf(const Transform* other) const;

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& value) { Change(localPosition_, value); }
  void SetLocalRotation(const glm::quat& value) { Change(localRotation_, value); }
  void SetLocalScale(const glm::vec3& value) { Change(localScale_, value); }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }

  // Counts a change of this object (SceneChanges) and stamps the count on this
  // branch and on every branch above it.
  void NoteChange();
  // The change count when something in this branch (itself or below) last changed.
  uint64_t branchChanged() const { return branchChanged_; }
  // NoteChange for a change that leaves every object and component of the branch
  // where it was, as live as it was: a text, a picture, a size. It reshapes the
  // branch without restructuring it.
  void NoteResize();
  // As branchReshaped, leaving out what NoteResize counts too: which objects and
  // components are in this branch, in which order, live or switched off, has not
  // changed since then.
  uint64_t branchRestructured() const { return branchRestructured_; }
  // NoteChange for a change that no size depends on: a new local position,
  // rotation or scale, a fade. branchReshaped() stays as it was.
  void NoteMove();
  // As branchChanged, leaving out what NoteMove counts: what the sizes of the
  // canvas elements in this branch follow from has not changed since then.
  uint64_t branchReshaped() const { return branchReshaped_; }
  // The change count when this object or one above it last changed: where it
  // stands in the world has not moved since then.
  uint64_t placeChanged() const { return placeChanged_; }

  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& rotation);

 private:
  template <class V>
  void Change(V& field, const V& value) {
    if (field == value) return;
    field = value;
    NoteMove();
  }
  uint64_t branchChanged_ = 0;
  uint64_t branchReshaped_ = 0;
  uint64_t branchRestructured_ = 0;
  // The change count when this object or one above it last changed.
  uint64_t placeChanged_ = 0;
  void StampPlace(uint64_t count);
  // Counts a change and stamps it on this branch and every one above: always as
  // changed, and as reshaped and restructured as asked.
  void Note(bool reshapes, bool restructures);
  // The world matrices as of the place stamp they were made at (placeChanged()):
  // made again only once this object or one above it has changed since.
  mutable bool hasWorld_ = false, hasInverse_ = false;
  mutable uint64_t worldStamp_ = 0, inverseStamp_ = 0;
  mutable glm::mat4 world_{1.0f}, inverse_{1.0f};
  friend class GameObject;
  friend class World;
  void DetachFromParent();

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace engine
