// Runs the program's real entry in a child process, in a folder of the test's choosing, after a
// script has set the headless machine up; returns the child's exit code. When the program ends, what
// it drew (its most recent calls) is written to drawing.txt in the folder, one call per line.
#pragma once
#include <filesystem>
#include <functional>

// The run-time folder the build assembled (the executable's folder: Files/ and its subfolders).
std::filesystem::path BuiltRuntimeFolder();
// A copy of the built Files/ tree inside folder.
void CopyRuntimeFiles(const std::filesystem::path& folder);
int RunProgram(const std::filesystem::path& folder, const std::function<void()>& script);
