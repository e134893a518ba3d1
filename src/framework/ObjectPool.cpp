/*
 * Hands out pooled objects filed by template name, or instantiates one when the queue has none
 * left, and takes them back through PushObject. The queues hold references that read as none once
 * an object is destroyed, so dead entries are skipped on the way out.
 */
#include "framework/ObjectPool.h"

namespace Quillmoor {
namespace {

std::string KeyOf(const std::string& name) {
  static const std::string clone = "(Clone)";
  std::string key = name;
  for (size_t at = key.find(clone); at != std::string::npos; at = key.find(clone)) key.erase(at, clone.size());
  return key;
}

}  // namespace

ObjectPool& ObjectPool::Instance() {
  static ObjectPool instance;
  return instance;
}

engine::GameObject* ObjectPool::GetObject(const engine::Template& source) {
  // When the root is gone, the queues are dropped with it and filling starts over.
  if (!pool_) {
    pool_ = engine::GameObject::Create("ObjectPool");
    objectPool_.clear();
  }
  auto& queue = objectPool_[source.name];
  // An object destroyed while pooled is dropped, never handed out.
  while (!queue.empty()) {
    engine::GameObject* pooled = queue.front().Get();
    queue.pop_front();
    if (pooled && !pooled->IsDestroyRequested()) {
      pooled->SetActive(true);
      return pooled;
    }
  }
  engine::GameObject* created = engine::Instantiate(source);
  // Files the new object first and takes it out again below; this needs its name without "(Clone)"
  // to equal the template's name, the key of the queue just emptied.
  PushObject(created);
  const std::string holderName = source.name + "Pool";
  engine::GameObject* holder = engine::GameObject::Find(holderName);
  if (!holder) holder = engine::GameObject::Create(holderName, &pool_->transform());
  created->transform().SetParent(&holder->transform());
  auto& filed = objectPool_[source.name];
  engine::GameObject* head = filed.front().Get();
  filed.pop_front();
  head->SetActive(true);
  return head;
}

void ObjectPool::PushObject(engine::GameObject* object) {
  if (!object) return;
  objectPool_[KeyOf(object->name())].emplace_back(object);
  object->SetActive(false);
}

}  // namespace Quillmoor
