#pragma once

#include "forms/msg_box.h"

#include <QMessageBox>

#include <memory>

namespace forms {

// The Qt box that production shows for a request, modal over the form that owns it.
std::unique_ptr<QMessageBox> makeMessageBox(const MsgBoxRequest& request);

} // namespace forms
