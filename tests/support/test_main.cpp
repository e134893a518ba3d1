// Every test program runs headless, with the log printing warnings and errors
// only and the user's data folder moved to a temporary one.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto data = std::filesystem::temp_directory_path() / ("thornvale-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  engine::Paths::SetPersistentDataPath(data);
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  engine::App::Init(engine::AppConfig{});
  int result = RUN_ALL_TESTS();
  engine::App::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return result;
}
