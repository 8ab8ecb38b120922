/*
 * Keeps open files in a map keyed by handles that count up from 1 and are never reused, so 0 can
 * mean failure. Reads return lines without their line ends, and writes end each line with CR LF. A
 * replacing write goes to a ".new" file beside the target; CloseFile renames it over the target
 * only after every write, flush, sync and close succeeded. Other writes go to the target directly
 * and are flushed line by line.
 */
#include "platform/files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

namespace plat {

namespace {

struct Stream {
  std::FILE* fp = nullptr;
  bool writing = false;
  bool failed = false;
  std::string target;     // the file a finished write replaces
  std::string temporary;  // where the write goes until then
};

std::map<int, Stream>& Streams() {
  static std::map<int, Stream> streams;
  return streams;
}

int Store(Stream s) {
  static int next = 0;
  const int handle = ++next;
  Streams()[handle] = std::move(s);
  return handle;
}

Stream* Find(int handle) {
  auto it = Streams().find(handle);
  return it == Streams().end() ? nullptr : &it->second;
}

}  // namespace

int OpenRead(const std::string& path) {
  std::FILE* fp = std::fopen(path.c_str(), "rb");
  if (!fp) return 0;
  return Store(Stream{fp, false, false, path, {}});
}

// Absolute, so a folder change before the close still renames the right file.
std::string Absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char buffer[4096];
  // When the current folder cannot be read, the path stays relative.
  return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) + "/" + path : path;
}

namespace {
std::string TemporaryFor(const std::string& path) { return path + ".new"; }
}  // namespace

int OpenWrite(const std::string& relativePath, WriteMode mode) {
  const std::string path = Absolute(relativePath);
  std::string temporary = mode == WriteMode::Replace ? TemporaryFor(path) : "";
  std::FILE* fp = std::fopen(temporary.empty() ? path.c_str() : temporary.c_str(), "wb");
  if (!fp) return 0;
  return Store(Stream{fp, true, false, path, std::move(temporary)});
}

std::string ReadLine(int stream) {
  Stream* s = Find(stream);
  std::string line;
  if (!s || s->writing) return line;
  for (int c; (c = std::getc(s->fp)) != EOF;) {
    // A NUL also ends a line, and CR is dropped, so LF and CR LF files read alike.
    if (c == '\n' || c == 0) break;
    if (c == '\r') continue;
    line.push_back(char(c));
  }
  return line;
}

bool Eof(int stream) {
  Stream* s = Find(stream);
  if (!s || s->writing) return true;
  // Peeks one byte and puts it back, so the next ReadLine still sees it.
  const int c = std::getc(s->fp);
  if (c == EOF) return true;
  std::ungetc(c, s->fp);
  return false;
}

bool WriteLine(int stream, const std::string& text) {
  Stream* s = Find(stream);
  if (!s || !s->writing) return false;
  if (std::fwrite(text.data(), 1, text.size(), s->fp) != text.size() || std::fputs("\r\n", s->fp) == EOF)
    s->failed = true;
  if (s->temporary.empty() && std::fflush(s->fp) != 0) s->failed = true;
  return !s->failed;
}

bool CloseFile(int stream) {
  Stream* s = Find(stream);
  if (!s) return false;
  bool ok = true;
  if (s->writing && s->temporary.empty()) {
    ok = std::fclose(s->fp) == 0 && !s->failed;
  } else if (s->writing) {
    ok = !s->failed && std::fflush(s->fp) == 0 && ::fsync(::fileno(s->fp)) == 0;
    // fclose runs even when an earlier step failed, so the stream is closed in every case.
    ok = std::fclose(s->fp) == 0 && ok;
    // Only a complete file replaces the old one.
    if (ok) ok = std::rename(s->temporary.c_str(), s->target.c_str()) == 0;
    // A failed replace leaves the old file in place and removes the partial one.
    if (!ok) std::remove(s->temporary.c_str());
  } else {
    std::fclose(s->fp);
  }
  Streams().erase(stream);
  return ok;
}

void RemoveUnfinishedReplace(const std::string& path) {
  const std::filesystem::path temporary = TemporaryFor(path);
  std::error_code error;
  // Only a regular file is removed: symlink_status does not follow a link, and the error_code
  // forms report errors instead of throwing.
  if (std::filesystem::symlink_status(temporary, error).type() == std::filesystem::file_type::regular)
    std::filesystem::remove(temporary, error);
}

}  // namespace plat
