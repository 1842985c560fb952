#pragma once

namespace forms {

// Registers the roles of the forms' windows and picture boxes with Qt; once per
// QApplication.
void installAccessibility();

} // namespace forms
