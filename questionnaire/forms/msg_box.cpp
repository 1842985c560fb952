#include "forms/qt_msg_box.h"

#include "forms/app.h"
#include "forms/dispatch.h"
#include "forms/form.h"
#include "forms/qt_appearance.h"

#include <QAbstractButton>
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
    // Qt opens a box without a parent in the middle of the screen with a generic icon,
    // and the active window is no guide to a parent: there is none while one box
    // follows another. The platform's box belongs to the form that shows it, so it
    // opens centred over that form with its icon, which Qt takes from the parent.
    QWidget* owner = request.owner ? request.owner->widget() : nullptr;
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QString::fromStdString(request.title),
                                             QString::fromStdString(request.prompt), QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);
    wearSystemLook(*box);
    // The platform's boxes carry no pictures on their buttons either.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    return box;
}

VbMsgBoxResult MsgBox(const std::string& prompt)
{
    MsgBoxRequest request{prompt, App::Title()};
    request.owner = handlingForm();
    return responder->respond(request);
}

MsgBoxResponder* setMsgBoxResponder(MsgBoxResponder* installed)
{
    MsgBoxResponder* previous = responder;
    responder = installed ? installed : &qtResponder;
    return previous;
}

} // namespace forms
