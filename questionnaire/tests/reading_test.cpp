#include "kviron_fixture.h"

#include <QByteArray>
#include <QStringDecoder>

namespace {

class Reading : public KvironTest {};

// The description of LIE, reached by four clicks on v1, read from the given bytes.
TEST_F(Reading, TheFileLinesAreShownJoinedWithNothingBetween)
{
    const struct {
        const char* name;
        QByteArray file;
        std::string shown;
    } rows[] = {
        {"CRLF ends a line", cp1251("Один.\r\nДва.\r\n"), "Один.Два."},
        {"CR alone ends a line", cp1251("Один.\rДва."), "Один.Два."},
        {"a lone LF stays in the text", cp1251("Один.\nДва.\r\nТри."), "Один.\nДва.Три."},
        {"the last line without an end is read", cp1251("Один.\r\nДва."), "Один.Два."},
        {"an empty file shows nothing", "", ""},
        {"an empty line adds nothing", cp1251("Один.\r\n\r\nДва.\r\n"), "Один.Два."},
        {"a line ending in a blank keeps it", cp1251("Один \r\nдва \r\n"), "Один два "},
        {"a byte 0x00 is kept", QByteArray("a\0b\r\nc", 6), std::string("a\0bc", 4)},
        {"a byte 0x98, which the code page leaves free, stays a character", "a\x98" "b", "a\u0098b"},
        {"a file of carriage returns only shows nothing", "\r\r\r\r", ""},
        {"binary bytes are characters of the code page", QByteArray("\x01\xff\x80\r\xb9\x0a\x7f", 7),
         "\u0001я\u0402№\n\u007f"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile("LIE.txt", row.file);
        openQuestionnaire();
        choose("1111");
        EXPECT_TRUE(Form2->Text1.Visible);
        EXPECT_EQ(Form2->Text1.Text.value(), row.shown);
        EXPECT_EQ(shownText(Form2->Text1), QString::fromStdString(row.shown));
        EXPECT_EQ(responder.boxes.size(), 1u) << "only the result message";
        EXPECT_FALSE(end.called());
        responder.boxes.clear();
        Form1.Unload();
        Form2.Unload();
    }
}

TEST_F(Reading, TwentyMegabytesAreReadAndShown)
{
    const QByteArray line = cp1251("Длинное описание типа, строка за строкой, чтобы файл вырос до двадцати мегабайт. ");
    QByteArray file;
    const int lines = 20 * 1024 * 1024 / int(line.size() + 2) + 1;
    file.reserve(qsizetype(lines) * (line.size() + 2));
    for (int i = 0; i < lines; ++i)
        file += line + "\r\n";
    writeFile("LIE.txt", file);

    openQuestionnaire();
    choose("1111");

    EXPECT_FALSE(end.called());
    const QString expected = QString::fromStdString(Form2->Text1.Text.value());
    EXPECT_EQ(expected.size(), qsizetype(lines) * QString(QStringDecoder("windows-1251")(line)).size());
    EXPECT_EQ(shownText(Form2->Text1), expected);
}

} // namespace
