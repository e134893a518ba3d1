/*
 * Splits the line at blanks and takes the last piece as the word being typed. The words before it
 * lead to a node of the word tree or, past the tree, to a command whose parameter is then
 * proposed; completion uses the same lookup with a limit of one.
 */
#include "console/InputAdviser.h"

#include "console/CommandParameterHintRegistry.h"
#include "console/CommandWords.h"

namespace Quillmoor::SimpleConsole {

Suggestions InputAdviser::GetSuggestions(const std::string& input, int maxCount) const {
  const std::vector<std::string> words = SplitAtBlanks(input);
  const int typing = static_cast<int>(words.size()) - 1;
  const AdviseTree& root = commandMachine.commandAdviseTree;
  if (const AdviseNode* node = root.GetNode(words, typing, 0))
    return {node->GetBestMatchList(words[typing], maxCount, compareFunc), true};

  const AdviseTree* leaf = root.GetLeaf(words, 0);
  if (!leaf || !leaf->Method) return {};
  const auto& parameters = leaf->Method->parameters;
  // In "events open abc" the word being typed has index 2; with a leaf of depth 2 that is
  // parameter 0.
  const int parameter = typing - leaf->Depth;
  if (parameter < 0 || parameter >= static_cast<int>(parameters.size())) return {};
  // A missing or empty hint list falls back to the values the parameter's type offers.
  auto hints = CommandParameterHintRegistry::GetCandidates(leaf->Method.get(), parameter);
  const AdviseNode candidates = hints && !hints->empty() ? AdviseNode(std::move(*hints))
                                                         : AdviseNode::FromType(parameters[parameter]);
  return {candidates.GetBestMatchList(words[typing], maxCount, compareFunc), true};
}

std::string InputAdviser::GetBestComplement(const std::string& input) const {
  const Suggestions suggestions = GetSuggestions(input, 1);
  if (!suggestions.valid) return input;
  std::string best;
  // An entry starting with "Error:" is a message and not a value, so it counts as no proposal.
  if (!suggestions.list.empty() && suggestions.list.front().rfind("Error:", 0) != 0) best = suggestions.list.front();
  const std::vector<std::string> words = SplitAtBlanks(input);
  if (words.size() == 1) return best;
  std::string line;
  // An empty word still adds its blank, so doubled blanks survive completion.
  for (size_t i = 0; i + 1 < words.size(); ++i) line += words[i] + " ";
  return line + best;
}

}  // namespace Quillmoor::SimpleConsole
