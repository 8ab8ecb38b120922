// SDL scancodes (physical keys) to the Windows virtual-key numbers the engine knows, with the
// punctuation keys named as on a UK keyboard. Shift, Control and Alt report their left and right
// codes only (160..165), never the generic 16, 17, 18.
#pragma once

namespace plat::real {

// 0 for a key without a code.
int VirtualKey(int scancode);

}  // namespace plat::real
