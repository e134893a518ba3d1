// The words that may come next at one place of a typed line: the command words
// that may follow a word-tree node, or the values a parameter may take (from a
// hint provider, or from its type). Proposals are these candidates ranked by how
// close each is to the word being typed.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "console/CommandParameter.h"

namespace Quillmoor::SimpleConsole {

class AdviseNode {
 public:
  // The similarity of two texts, 0 (nothing alike) to 1 (equal).
  using CompareFunc = double (*)(std::string_view, std::string_view);

  AdviseNode() = default;
  explicit AdviseNode(std::string candidate) : Candidates{std::move(candidate)} {}
  explicit AdviseNode(std::vector<std::string> candidates) : Candidates(std::move(candidates)) {}
  // An enumeration's member names, "true"/"false", the digits "0".."9", or one
  // placeholder text for strings and floats.
  static AdviseNode FromType(const ParameterInfo& parameter);

  std::vector<std::string> Candidates;

  // Appends unless already present.
  void AddCandidate(const std::string& str);
  // Candidates ranked by compareFunc(candidate, input), both in lower case,
  // highest first; ties in text order. At most maxCount, in their own case.
  std::vector<std::string> GetBestMatchList(std::string_view input, int maxCount, CompareFunc compareFunc) const;
};

}  // namespace Quillmoor::SimpleConsole
