#pragma once

// The paint log of a test session: while it is recorded, what every device context is
// asked to do goes into paintLog().

namespace win32 {

void startPaintLog();
void stopPaintLog();

} // namespace win32
