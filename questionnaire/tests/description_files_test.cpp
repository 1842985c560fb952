#include "kviron_fixture.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

namespace {

// The description files that come with the program, as the program reads them.
class DescriptionFiles : public KvironTest {};

// The type's name as a description opens with it: the two functions of its code as one
// compound adjective, then whether the type is an extravert or an introvert.
QString typeName(const char* code)
{
    const QHash<char, QString> leading{
        {'L', "Логико"}, {'E', "Этико"}, {'S', "Сенсорно"}, {'I', "Интуитивно"}};
    const QHash<char, QString> supporting{
        {'L', "логический"}, {'E', "этический"}, {'S', "сенсорный"}, {'I', "интуитивный"}};
    const QHash<char, QString> direction{{'E', "экстраверт"}, {'I', "интроверт"}};
    return leading.value(code[0]) + '-' + supporting.value(code[1]) + ' ' + direction.value(code[2]);
}

TEST_F(DescriptionFiles, EachTypeHasAWellFormedDescription)
{
    const char* const codes[] = {"LIE", "LSE", "LII", "LSI", "ESE", "ESI", "EIE", "EII",
                                 "ILE", "SLE", "ILI", "SLI", "SEE", "SEI", "IEE", "IEI"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        QFile file(QString(KVIRON_DESCRIPTIONS_DIR "/") + code + ".txt");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QStringDecoder decoder("windows-1251");
        const QString text = decoder(bytes);
        EXPECT_FALSE(decoder.hasError());
        EXPECT_TRUE(text.startsWith(typeName(code) + " (" + code + ").")) << qPrintable(text.left(40));
        // Our texts leave the letter out and write "е" for it throughout.
        EXPECT_FALSE(text.contains(QChar(u'ё'), Qt::CaseInsensitive));

        QStringList lines = text.split("\r\n");
        EXPECT_EQ(lines.takeLast(), "") << "the last line ends with CRLF";
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_FALSE(lines[i].contains('\r') || lines[i].contains('\n')) << "line " << i + 1;
            // The lines are shown joined: one that runs on must end with its own blank.
            if (i + 1 < lines.size()) {
                EXPECT_TRUE(lines[i].endsWith(' ')) << "line " << i + 1 << " runs into the next";
            }
        }
        const qsizetype shown = lines.join(QString()).size();
        EXPECT_GE(shown, 1200);
        EXPECT_LE(shown, 3000);
    }
}

TEST_F(DescriptionFiles, TheProgramShowsThemFromTheirFolder)
{
    QDir::setCurrent(KVIRON_DESCRIPTIONS_DIR);
    openQuestionnaire();
    choose("1212");
    EXPECT_FALSE(end.called());
    EXPECT_TRUE(shownText(Form2->Text1).startsWith("Этико-сенсорный интроверт (ESI)."));
}

} // namespace
