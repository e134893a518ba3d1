// One node of the console's word tree. The root's children are the first words
// of every command, their children the second words, and so on; the node after
// a command's last word holds its operation and the number of its words. Each
// node also lists the words that may follow it, for completion.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/AdviseNode.h"
#include "console/CommandParameter.h"

namespace Quillmoor::SimpleConsole {

class AdviseTree {
 public:
  // Keys compare exactly: "Save" and "save" are different words.
  std::unordered_map<std::string, std::unique_ptr<AdviseTree>> children;
  AdviseNode node;
  std::shared_ptr<const MethodInfo> Method;
  int Depth = 0;

  // Walks (and makes) the path of `input` from this node, which stands at level
  // `currentIndex`; every node on it gets the operation and its level, and the
  // node at level `depth` gets that level's word as a candidate.
  void Build(const std::vector<std::string>& input, int depth, const std::shared_ptr<const MethodInfo>& method,
             int currentIndex);
  // The command node the words lead to from `index` on, or none when they leave
  // the tree or stop before a command's last word.
  const AdviseTree* GetLeaf(const std::vector<std::string>& inputList, int index) const;
  // The candidates at level `maxDepth`: none once the words leave the tree or
  // reach a command's last node first.
  const AdviseNode* GetNode(const std::vector<std::string>& inputList, int maxDepth, int index) const;
};

}  // namespace Quillmoor::SimpleConsole
