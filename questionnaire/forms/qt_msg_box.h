#pragma once

#include "forms/msg_box.h"

#include <QMessageBox>

#include <memory>

namespace forms {

// The Qt box that production shows for a request, modal over the window in front.
std::unique_ptr<QMessageBox> makeMessageBox(const MsgBoxRequest& request);

} // namespace forms
