// Text files, one byte per character, lines ended by CR LF when written.
#pragma once
#include <string>

namespace plat {

// Returns a stream handle, 0 when the file cannot be opened.
int OpenRead(const std::string& path);
enum class WriteMode {
  // The new contents replace the old file only when the stream is closed, through a temporary
  // file in the same folder and a rename: a crash or a full disk never leaves half a file.
  Replace,
  // Created or truncated at once, every line flushed as it is written (the debug log).
  Direct,
};
int OpenWrite(const std::string& path, WriteMode mode = WriteMode::Replace);
// A line ends at LF, at a NUL byte or at the end of the file; CR bytes are dropped.
std::string ReadLine(int stream);
bool Eof(int stream);
// Writes the low 8 bits of each character, then CR LF. Returns false on a write error.
bool WriteLine(int stream, const std::string& text);
// Returns false when the contents could not be stored.
bool CloseFile(int stream);
// Removes the temporary file that a Replace write of path leaves when the program is killed before
// the stream is closed; only a regular file of that name, never what a link points to.
void RemoveUnfinishedReplace(const std::string& path);

}  // namespace plat
