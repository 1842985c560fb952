#include "kviron_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

// Removes a file when the test is over, however it ends.
struct RemovedAfterwards {
    QString path;
    ~RemovedAfterwards() { QFile::remove(path); }
};

class BadInput : public KvironTest {
protected:
    // Reaches LIE and checks the failure path: the result message, then the error with
    // the box visible behind it, then the end, and nothing after it.
    void expectFailurePath()
    {
        bool boxShownBehindError = false;
        responder.onBox = [&](const forms::MsgBoxRequest& request) {
            if (request.prompt == "Ошибка! Отсутствует файл описания Вашего типа.")
                boxShownBehindError = Form2->Text1.Visible && !end.called();
        };
        openQuestionnaire();
        choose("1111");
        ASSERT_EQ(responder.boxes.size(), 2u);
        EXPECT_EQ(responder.boxes[0].prompt, "Ваш тип Логико Интуитивный Экстраверт.");
        EXPECT_EQ(responder.boxes[1].prompt, "Ошибка! Отсутствует файл описания Вашего типа.");
        EXPECT_EQ(responder.boxes[1].title, "Квирон");
        EXPECT_EQ(responder.boxes[1].buttons, forms::MsgBoxButtons::OKOnly);
        EXPECT_EQ(responder.boxes[1].icon, forms::MsgBoxIcon::None);
        EXPECT_TRUE(boxShownBehindError);
        EXPECT_TRUE(end.called());
        EXPECT_EQ(Form2->Text1.Text.value(), "");

        // The program has ended: nothing that follows reaches a handler.
        choose("1");
        QCoreApplication::processEvents();
        EXPECT_EQ(responder.boxes.size(), 2u);
    }
};

TEST_F(BadInput, MissingFile)
{
    expectFailurePath();
}

TEST_F(BadInput, DirectoryNamedLikeTheFile)
{
    ASSERT_TRUE(QDir().mkdir("LIE.txt"));
    expectFailurePath();
}

TEST_F(BadInput, FileThatOpensButCannotBeRead)
{
    // Reading a process's own memory at offset 0 fails, whoever the user is: the page
    // there is never mapped.
    ASSERT_TRUE(QFile::link("/proc/self/mem", "LIE.txt"));
    expectFailurePath();
}

TEST_F(BadInput, FileWithoutReadPermission)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its permissions";
    writeFile("LIE.txt", "text");
    ASSERT_TRUE(QFile::setPermissions(path("LIE.txt"), QFileDevice::Permissions()));
    expectFailurePath();
}

TEST_F(BadInput, FileBesideTheProgramButNotInTheCurrentDirectory)
{
    const RemovedAfterwards beside{QCoreApplication::applicationDirPath() + "/LIE.txt"};
    QFile file(beside.path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text\r\n");
    file.close();
    ASSERT_NE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    expectFailurePath();
}

} // namespace
