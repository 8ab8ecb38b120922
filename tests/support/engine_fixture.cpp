/*
 * Gives each test a reset headless machine, a new scratch folder, fresh engine tables and fixed
 * screen sizes. TearDown closes the debug log before the folder is removed.
 */
#include "tests/support/engine_fixture.h"

#include "engine/debug_log.h"
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/startup.h"
#include "platform/files.h"
#include "platform/headless.h"

void EngineFixture::SetUp() {
  plat::headless::Reset();
  folder_ = std::make_unique<TempFolder>();
  CreateEngineTables();
  MyScrw = 800;
  MyScrh = 600;
  VorScrw = 1280;
  VorScrh = 960;
  FirstRun = 0;
  MostResses = 0;
}

void EngineFixture::TearDown() {
  if (DebugFile) plat::CloseFile(DebugFile);
  DebugFile = 0;
  folder_.reset();
}

void EngineFixture::StartLog() { DebugFile = plat::OpenWrite("log.txt", plat::WriteMode::Direct); }

std::vector<std::string> EngineFixture::LogLines() { return SplitCrLf(ReadWholeFile(folder_->path() / "log.txt")); }

std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  // Text after the last CR LF is kept but marked, so "a\r\nb" gives a and b<no CR LF>, and a
  // missing line end shows up in a comparison. Empty text gives no lines.
  if (start < text.size()) lines.push_back(text.substr(start) + "<no CR LF>");
  return lines;
}
