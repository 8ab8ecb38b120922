/*
 * Appends one line to the debug log while DebugFile holds an open stream.
 */
#include "engine/debug_log.h"

#include "platform/files.h"

void Debug(const std::string& txt) {
  if (DebugFile) plat::WriteLine(DebugFile, txt);
}
