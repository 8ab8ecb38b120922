// Stands in until the thank-you screen exists: closes the display and the log and ends.
#include "engine/closing.h"
#include "engine/debug_log.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/system.h"

void Finish() {
  plat::ShowPointer();
  Debug("Closing Up");
  Debug("");
  Debug("Bye!");
  Debug("");
  Debug("Play again, soon!!");
  plat::CloseDisplay();
  if (DebugFile) plat::CloseFile(DebugFile);
  DebugFile = 0;
  plat::EndProgram(0);
}
