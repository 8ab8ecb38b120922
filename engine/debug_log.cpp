#include "engine/debug_log.h"

#include "platform/files.h"

int DebugFile = 0;

void Debug(const std::string& txt) {
  if (DebugFile) plat::WriteLine(DebugFile, txt);
}
