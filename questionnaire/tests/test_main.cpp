#include "project.h"

#include "forms/scoped_msg_box_responder.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

// No test may wait on a real box: one that no test answers fails the test.
class UnexpectedBoxes : public forms::MsgBoxResponder {
public:
    forms::VbMsgBoxResult respond(const forms::MsgBoxRequest& request) override
    {
        ADD_FAILURE() << "unexpected message box: " << request.prompt;
        return forms::vbOK;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // Listing the tests at build time starts Qt too, with no display to be had.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    forms::App app(argc, argv, kvironProject);
    UnexpectedBoxes unexpected;
    forms::ScopedMsgBoxResponder responder(unexpected);
    return RUN_ALL_TESTS();
}
