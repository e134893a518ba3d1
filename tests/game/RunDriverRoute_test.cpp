// The run driver's route over the map, on small hand-made maps: two open
// nodes, each with what lies behind it up to the boss, and the health the
// driver has. It takes what a sensible player takes: no fight at 1 or 2 health
// where the map leaves another way, an elite when its health allows (not at 4
// or less, and not when the boss comes next with nothing to heal in between),
// the way past a campfire when hurt.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/RunDriver.h"

namespace {

namespace ow = Game::Scene::OverWorld;
using Type = ow::MapNodeType;

struct RouteRow {
  const char* name;
  int health;
  int fights;  // fought so far on the map (the first three are weak)
  std::vector<Type> left;   // the left open node and the rooms behind it, in order
  std::vector<Type> right;  // the same on the right
  bool wantLeft;
};

// Two chains from two open nodes, each ending in its own boss node.
class TwoRoutes {
 public:
  TwoRoutes(const std::vector<Type>& left, const std::vector<Type>& right) {
    leftHead_ = Chain(left);
    rightHead_ = Chain(right);
  }
  const ow::MapNode* Left() const { return leftHead_; }
  const ow::MapNode* Right() const { return rightHead_; }

 private:
  const ow::MapNode* Chain(const std::vector<Type>& types) {
    ow::MapNode* previous = nullptr;
    ow::MapNode* head = nullptr;
    int layer = 1;
    for (Type type : types) {
      nodes_.push_back(std::make_unique<ow::MapNode>(type, layer++, 0));
      if (previous) previous->ConnectNextNode(nodes_.back().get());
      previous = nodes_.back().get();
      if (!head) head = previous;
    }
    nodes_.push_back(std::make_unique<ow::MapNode>(Type::Boss, layer, 0));
    previous->ConnectNextNode(nodes_.back().get());
    return head;
  }
  std::vector<std::unique_ptr<ow::MapNode>> nodes_;
  const ow::MapNode* leftHead_ = nullptr;
  const ow::MapNode* rightHead_ = nullptr;
};

TEST(RunDriverRoute, TakesTheRouteASensiblePlayerTakes) {
  using enum ow::MapNodeType;
  const RouteRow rows[] = {
      {"no fight at 2 health when an event leads on", 2, 4, {Event, Lake}, {Fight, Lake}, true},
      {"no fight at 1 health when a store leads on", 1, 0, {Fight, Lake}, {Store, Lake}, false},
      {"an elite when healthy and a campfire follows", 8, 4, {Fight, Fire, Lake}, {HardFight, Fire, Lake}, false},
      {"no elite at 4 health", 4, 4, {HardFight, Fire, Lake}, {Fight, Fire, Lake}, false},
      {"no elite with the boss next and nothing to heal", 9, 4, {Fight, Lake}, {HardFight, Lake}, true},
      {"hurt: the way past a campfire before the next fight", 3, 4, {Fight, Fight, Lake}, {Event, Fire, Fight, Lake}, false},
      {"with only fights left, a fight rather than an elite", 2, 4, {HardFight, Lake}, {Fight, Lake}, false},
  };
  for (const RouteRow& row : rows) {
    SCOPED_TRACE(row.name);
    TwoRoutes map(row.left, row.right);
    const std::vector<const ow::MapNode*> open = {map.Left(), map.Right()};
    const ow::MapNode* pick = rundriver::RoutePlanner(10).Choose(open, row.health, row.fights, {});
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick == map.Left(), row.wantLeft);
  }
}

// Of routes worth the same, the kind not visited yet on the map comes first,
// so that a run passes through every kind of scene; else the first.
TEST(RunDriverRoute, OfEqualRoutesTakesAKindNotSeenYet) {
  using enum ow::MapNodeType;
  TwoRoutes map({Chest, Lake}, {Lake, Chest});
  const std::vector<const ow::MapNode*> open = {map.Left(), map.Right()};
  EXPECT_EQ(rundriver::RoutePlanner(10).Choose(open, 6, 4, {}), map.Left());
  EXPECT_EQ(rundriver::RoutePlanner(10).Choose(open, 6, 4, {Chest}), map.Right());
}

}  // namespace
