// Every test program runs headless, with the log printing warnings and errors
// only and the user's data folder moved to a temporary one, emptied at every
// fresh start so that no case finds the settings or saves of the one before.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/ResetList.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto data = std::filesystem::temp_directory_path() / ("thornvale-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  engine::Paths::SetPersistentDataPath(data);
  // A fresh start in a test program is a fresh install: nothing stored by an earlier case.
  static const engine::ResetList::Entry freshInstall(
      engine::ResetList::Scope::Program, engine::ResetList::kEngineOrder, [data] {
        std::error_code ec;
        std::vector<std::filesystem::path> stored;
        for (const auto& entry : std::filesystem::directory_iterator(data, ec)) stored.push_back(entry.path());
        for (const auto& path : stored) std::filesystem::remove_all(path, ec);
      });
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  engine::App::Init(engine::AppConfig{});
  int result = RUN_ALL_TESTS();
  engine::App::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return result;
}
