#pragma once

namespace win32 {

// Chooses Qt's platform before the application exists: X, through XWayland on a Wayland
// session, wherever an X server is offered, so that windows keep their places, owners
// and focus; Wayland itself only where there is no X server, said once on standard
// error. A platform that the user names (QT_QPA_PLATFORM, -platform) is kept.
void chooseDisplayPlatform(int argc, char** argv);

} // namespace win32
