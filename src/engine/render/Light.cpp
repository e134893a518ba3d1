/*
 * The constructor adds a light to one shared list and the destructor takes it out, keeping the
 * others in creation order.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Light*>& Registry() {
  static std::vector<Light*> all;
  return all;
}
}  // namespace

Light::Light() { Registry().push_back(this); }

Light::~Light() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Light*>& Light::All() { return Registry(); }

}  // namespace engine
