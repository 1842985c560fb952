#pragma once

// The modifier keys held with a key, as bits: what a keyboard message carries and what
// an accelerator asks for.

namespace win32::keys {

enum Modifier : unsigned { NoModifier = 0, Shift = 1, Control = 2, Alt = 4 };

} // namespace win32::keys
