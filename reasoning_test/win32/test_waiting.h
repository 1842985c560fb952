#pragma once

// The waiting of a test session: open boxes go to the test's responder, and a program's
// own loop runs the test's steps.

namespace win32 {

// From now until stopTestWaiting, with nothing answered, no step queued and no box seen.
void startTestWaiting();
void stopTestWaiting();

} // namespace win32
