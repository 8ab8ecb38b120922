// A fresh headless machine with the engine's tables created and a scratch folder entered.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens "log.txt" in the scratch folder as the debug log.
  void StartLog();
  // The log's lines so far, CR LF removed.
  std::vector<std::string> LogLines();

  std::unique_ptr<TempFolder> folder_;
};

// Splits a file's text at CR LF.
std::vector<std::string> SplitCrLf(const std::string& text);
