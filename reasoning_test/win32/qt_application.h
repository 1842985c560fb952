#pragma once

// Qt as the layer needs it: the application, the substitute for the dialog font, and
// Qt's Russian translation, so that standard buttons read "OK" and "Отмена".

namespace win32 {

void prepareQtApplication();

} // namespace win32
