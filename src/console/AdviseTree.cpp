/*
 * Grows and searches a tree of command words, one level per word. Build lays down the paths;
 * GetLeaf and GetNode follow them without adding nodes, and both take a node without children as
 * the end of a command.
 */
#include "console/AdviseTree.h"

namespace Quillmoor::SimpleConsole {

void AdviseTree::Build(const std::vector<std::string>& input, int depth, const std::shared_ptr<const MethodInfo>& method,
                       int currentIndex) {
  const int count = static_cast<int>(input.size());
  AdviseTree* at = this;
  for (int level = currentIndex;; ++level) {
    at->Method = method;
    at->Depth = level;
    if (level < 0 || level >= count) return;
    const std::string& word = input[level];
    // One call adds a candidate at one level only: a two-word command needs calls with depth 0 and
    // depth 1 before both words are proposed.
    if (level == depth) at->node.AddCandidate(word);
    std::unique_ptr<AdviseTree>& child = at->children[word];
    if (!child) child = std::make_unique<AdviseTree>();
    at = child.get();
  }
}

const AdviseTree* AdviseTree::GetLeaf(const std::vector<std::string>& inputList, int index) const {
  const AdviseTree* at = this;
  while (!at->children.empty()) {
    // A line that stops before the command's last word names no command.
    if (index < 0 || index >= static_cast<int>(inputList.size())) return nullptr;
    auto found = at->children.find(inputList[index]);
    if (found == at->children.end()) return nullptr;
    at = found->second.get();
    ++index;
  }
  // Words after the leaf are left unread. A tree with no children returns its own root.
  return at;
}

const AdviseNode* AdviseTree::GetNode(const std::vector<std::string>& inputList, int maxDepth, int index) const {
  const AdviseTree* at = this;
  while (!at->children.empty()) {
    // This test precedes the length check so that the level after the last typed word still
    // answers: one word with maxDepth 1 steps down once, then returns that node.
    if (index == maxDepth) return &at->node;
    if (index < 0 || index >= static_cast<int>(inputList.size())) return nullptr;
    auto found = at->children.find(inputList[index]);
    if (found == at->children.end()) return nullptr;
    at = found->second.get();
    ++index;
  }
  return nullptr;
}

}  // namespace Quillmoor::SimpleConsole
