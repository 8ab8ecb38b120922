// Called by the end of the program: releases every source, buffer, the context and the device.
#pragma once

namespace plat::real {
void ShutdownAudio();
}  // namespace plat::real
