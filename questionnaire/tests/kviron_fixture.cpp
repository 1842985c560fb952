#include "kviron_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTest>

namespace {

const char* const Codes[] = {"LIE", "LSE", "LII", "LSI", "ESE", "ESI", "EIE", "EII",
                             "ILE", "SLE", "ILI", "SLI", "SEE", "SEI", "IEE", "IEI"};

} // namespace

forms::VbMsgBoxResult RecordingResponder::respond(const forms::MsgBoxRequest& request)
{
    boxes.push_back(request);
    if (onBox)
        onBox(request);
    return forms::vbOK;
}

QByteArray cp1251(const std::string& text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(QString::fromStdString(text));
}

std::string sampleDescription(const std::string& code)
{
    return "Описание типа " + code + ", первая строка. Вторая строка " + code + ".";
}

KvironTest::KvironTest() : m_previousDirectory(QDir::currentPath())
{
    QDir::setCurrent(m_directory.path());
}

KvironTest::~KvironTest()
{
    Form1.Unload();
    Form2.Unload();
    QDir::setCurrent(m_previousDirectory);
}

QString KvironTest::path(const std::string& name) const
{
    return m_directory.filePath(QString::fromStdString(name));
}

void KvironTest::writeFile(const std::string& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void KvironTest::writeDescriptions() const
{
    for (const std::string code : Codes) {
        const std::string text = sampleDescription(code);
        const std::size_t split = text.find(". ") + 2; // the first line keeps its blank
        writeFile(code + ".txt", cp1251(text.substr(0, split) + "\r\n" + text.substr(split) + "\r\n"));
    }
}

void KvironTest::openQuestionnaire()
{
    Form1.Show();
    QApplication::processEvents();
    click(Form1->Command1);
    QApplication::processEvents();
}

void KvironTest::choose(const std::string& clicks)
{
    for (char button : clicks)
        click(button == '1' ? Form2->v1 : Form2->v2);
}

void KvironTest::click(forms::CommandButton& button)
{
    QTest::mouseClick(button.widget(), Qt::LeftButton);
}

void KvironTest::pressKey(int key)
{
    QTest::keyClick(focused(), Qt::Key(key));
}

QWidget* KvironTest::focused()
{
    return QApplication::focusWidget();
}

QString KvironTest::shownText(forms::TextBox& box)
{
    QApplication::processEvents();
    return static_cast<QPlainTextEdit*>(box.widget())->toPlainText();
}
