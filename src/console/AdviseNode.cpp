/*
 * Builds lists of proposed words and ranks them against what has been typed. FromType fills a node
 * from a parameter's type and AddCandidate extends one word at a time; GetBestMatchList reads the
 * candidates without reordering them.
 */
#include "console/AdviseNode.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace Quillmoor::SimpleConsole {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values, which a plain char can hold for bytes above 127,
  // hence the cast to unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

AdviseNode AdviseNode::FromType(const ParameterInfo& parameter) {
  switch (parameter.type) {
    case ParamType::Enum: {
      AdviseNode node;
      // An enumeration parameter without its type description gives a node with no candidates.
      if (parameter.enumType)
        for (const auto& member : parameter.enumType->members) node.Candidates.push_back(member.first);
      return node;
    }
    case ParamType::Bool: return AdviseNode(std::vector<std::string>{"true", "false"});
    case ParamType::Int: return AdviseNode(std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    case ParamType::String: return AdviseNode(std::string("Input string"));
    case ParamType::Float: return AdviseNode(std::string("Input float"));
  }
  return AdviseNode();
}

void AdviseNode::AddCandidate(const std::string& str) {
  if (std::find(Candidates.begin(), Candidates.end(), str) == Candidates.end()) Candidates.push_back(str);
}

std::vector<std::string> AdviseNode::GetBestMatchList(std::string_view input, int maxCount,
                                                      CompareFunc compareFunc) const {
  // Texts and scores are worked out once per candidate before sorting, so compareFunc does not run
  // again for each comparison. It must not be null when there are candidates.
  const std::string typed = Lower(input);
  std::vector<std::string> lowered(Candidates.size());
  std::vector<double> scores(Candidates.size());
  for (size_t i = 0; i < Candidates.size(); ++i) {
    lowered[i] = Lower(Candidates[i]);
    scores[i] = compareFunc(lowered[i], typed);
  }
  // Indices are sorted instead of the words, so that scores, lowered texts and candidates stay
  // aligned by position.
  std::vector<size_t> order(Candidates.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Ties in a case-aware text order: without case first, so "apple" stays
  // before "Banana"; texts equal but for case fall back to their bytes.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (scores[a] != scores[b]) return scores[a] > scores[b];
    if (lowered[a] != lowered[b]) return lowered[a] < lowered[b];
    return Candidates[a] < Candidates[b];
  });
  // A negative maxCount becomes 0 before the cast, which would otherwise turn it into a huge size.
  // With 3 candidates, a maxCount of 5 keeps 3 and -1 keeps none.
  const size_t keep = std::min(order.size(), static_cast<size_t>(std::max(maxCount, 0)));
  std::vector<std::string> best;
  best.reserve(keep);
  for (size_t i = 0; i < keep; ++i) best.push_back(Candidates[order[i]]);
  return best;
}

}  // namespace Quillmoor::SimpleConsole
