#include "kviron_fixture.h"

#include "forms/text_file.h"

namespace {

class TextFileLines : public KvironTest {
protected:
    std::vector<std::string> lines(const QByteArray& bytes)
    {
        writeFile("lines.txt", bytes);
        forms::TextFile file("lines.txt");
        std::vector<std::string> result;
        while (!file.eof())
            result.push_back(file.lineInput());
        file.close();
        return result;
    }
};

TEST_F(TextFileLines, LineEndsAreFoundWhereverTheyFall)
{
    const std::string longLine(64 * 1024 - 1, 'x');
    const struct {
        const char* name;
        QByteArray file;
        std::vector<std::string> lines;
    } rows[] = {
        {"an empty line between two", "a\r\n\r\nb", {"a", "", "b"}},
        {"two CRs make an empty line", "a\r\rb", {"a", "", "b"}},
        {"a file of one line end is one empty line", "\r\n", {""}},
        {"a CRLF split between two reads is one line end", QByteArray::fromStdString(longLine + "\r\ny"),
         {longLine, "y"}},
        {"Windows-1251 becomes UTF-8", "\xcf\xf0\xe8\xe2\xe5\xf2, \xb8\xe6", {"Привет, ёж"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lines(row.file), row.lines);
    }
}

TEST_F(TextFileLines, ReadingPastTheEndFails)
{
    writeFile("one.txt", "a");
    forms::TextFile file("one.txt");
    EXPECT_EQ(file.lineInput(), "a");
    EXPECT_TRUE(file.eof());
    EXPECT_THROW(file.lineInput(), forms::FileError);
}

} // namespace
