/*
 * Maintains the parent and child links, converts between local and world values, and stamps
 * changes so that derived work can tell when it is stale. Setters write local fields through
 * Change, which ends in Note; Note takes a new number from SceneChanges and stamps it down the
 * branch and up the ancestors. The world matrices are cached against that stamp, so code that
 * alters a local field or a link must also note the change.
 */
#include "engine/Transform.h"
#include "engine/SceneChanges.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

namespace engine {

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Unlinks from the parent without calling Note, which is left to the caller. The parent link is
// cleared before the active state is refreshed, so the refresh sees the object as a root.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  gameObject()->RefreshHierarchyActive();
  SceneChanges::NoteActivation();
  SceneChanges::NoteReparent();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // Must run while the old parent is still linked, as the stamps climb through parent_.
  NoteChange();  // the branch it leaves
  // World values are taken before the link changes, because they are computed through the old
  // parent.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  gameObject()->RefreshHierarchyActive();
  // DetachFromParent returns early for an object that had no parent, so the counts are needed here
  // too.
  SceneChanges::NoteActivation();
  SceneChanges::NoteReparent();
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Divides out the new parent's scale axis by axis: world scale 6 under a parent scale of 2
    // gives local 3. An axis where the parent's scale is 0 gets 0 in place of a division by zero.
    localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
  }
  // Also covers localScale_, which was written above without Change, and outdates matrices cached
  // since the first NoteChange.
  NoteChange();  // the branch it joins
  gameObject_->OnParentChanged();
}

void Transform::NoteChange() { Note(true, true); }
void Transform::NoteResize() { Note(true, false); }
void Transform::NoteMove() { Note(false, false); }

void Transform::Note(bool reshapes, bool restructures) {
  SceneChanges::Note();
  // Read after the increment, so the stamp is higher than any count seen before this change.
  const uint64_t count = SceneChanges::count;
  StampPlace(count);
  // Ancestors get the branch stamps but not the place stamp: a child's change alters what their
  // branch holds, not where they stand.
  for (Transform* t = this; t; t = t->parent_) {
    t->branchChanged_ = count;
    if (reshapes) t->branchReshaped_ = count;
    if (restructures) t->branchRestructured_ = count;
  }
}

// Where things stand is asked far more often than it changes (each cast, each
// layout visit, each world matrix): a change stamps its whole branch, so that
// the asking reads one number.
void Transform::StampPlace(uint64_t count) {
  placeChanged_ = count;
  for (Transform* child : children_) child->StampPlace(count);
}

// Walks one name per level: "A/B" looks for a child "A", then for "B" among its children. The
// first match in sibling order is taken, with no return to a later "A" if "B" is not under it. An
// empty segment looks for a child with an empty name.
Transform* Transform::Find(const std::string& path) const {
  const Transform* current = this;
  size_t start = 0;
  while (current && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (child->gameObject()->name() == name) {
        next = child;
        break;
      }
    current = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  NoteChange();
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after the removal, so the index is the final place: with three siblings two remain,
  // and anything above 2 puts this one last. SetAsLastSibling relies on that with its huge index.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// An object counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
  // Inverse of qy * qx * qz, angles in [0, 360).
  const glm::mat3 m = glm::mat3_cast(q);
  // glm matrices are indexed column first, so m[2][1] is minus the sine of x. Rounding can push it
  // slightly past 1, where asin would give NaN, hence the clamp.
  float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
  float y, z;
  if (std::abs(m[2][1]) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x close to 90 degrees up or down, y and z turn about the same axis and cannot be told
    // apart, so z is fixed at 0 and y takes the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float radians) {
    float d = glm::degrees(radians);
    d = std::fmod(d, 360.0f);
    // fmod keeps the sign, so -90 becomes 270. Values a hair under 360 become 0, so rounding noise
    // around zero does not read as a full turn.
    if (d < 0) d += 360.0f;
    if (d >= 359.9995f) d = 0.0f;
    return d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { Change(localRotation_, EulerToQuat(degrees)); }

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  m = glm::scale(m, localScale_);
  return m;
}

glm::mat4 Transform::localToWorldMatrix() const {
  const uint64_t stamp = placeChanged();
  // An equal stamp means neither this object nor an ancestor has changed, since each change stamps
  // the whole branch below it. hasWorld_ is needed because both stamps start at 0 and would match
  // before a matrix was made.
  if (hasWorld_ && worldStamp_ == stamp) return world_;
  world_ = parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
  worldStamp_ = stamp;
  hasWorld_ = true;
  return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
  const uint64_t stamp = placeChanged();
  if (hasInverse_ && inverseStamp_ == stamp) return inverse_;
  inverse_ = glm::inverse(localToWorldMatrix());
  inverseStamp_ = stamp;
  hasInverse_ = true;
  return inverse_;
}

glm::vec3 Transform::position() const {
  // Goes through the parent's matrix, as localPosition_ is in the parent's space; this object's
  // own rotation and scale play no part.
  return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
  Change(localPosition_, parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(world, 1.0f)) : world);
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const glm::quat& world) {
  // Undoes the parent's rotation on the left, the reverse of the product in rotation().
  Change(localRotation_, parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

// Multiplies scales axis by axis and ignores rotation, so under a rotated parent with uneven scale
// it only approximates the true world scale.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

}  // namespace engine
