// The parsed dialogue scripts, built on first use and dropped at start-up and on
// every scene load so that the next use parses them afresh.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Dialog {

class DialogDataBase {
 public:
  using DialogMap = std::map<std::string, std::vector<std::string>>;

  static void Clear() { dialogMap_.reset(); }
  static bool IsLoaded() { return dialogMap_ != nullptr; }

 private:
  static std::unique_ptr<DialogMap> dialogMap_;
};

}  // namespace Game::Dialog
