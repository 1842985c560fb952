#include "forms/qt_msg_box.h"

#include "forms/app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>

namespace forms {

namespace {

class QtResponder : public MsgBoxResponder {
public:
    VbMsgBoxResult respond(const MsgBoxRequest& request) override
    {
        makeMessageBox(request)->exec();
        return vbOK;
    }
};

QtResponder qtResponder;
MsgBoxResponder* responder = &qtResponder;

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const MsgBoxRequest& request)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QString::fromStdString(request.title),
                                             QString::fromStdString(request.prompt), QMessageBox::Ok,
                                             QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    // The platform's boxes carry no pictures on their buttons either.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    return box;
}

VbMsgBoxResult MsgBox(const std::string& prompt)
{
    return responder->respond(MsgBoxRequest{prompt, App::Title()});
}

ScopedMsgBoxResponder::ScopedMsgBoxResponder(MsgBoxResponder& installed) : m_previous(responder)
{
    responder = &installed;
}

ScopedMsgBoxResponder::~ScopedMsgBoxResponder()
{
    responder = m_previous;
}

} // namespace forms
