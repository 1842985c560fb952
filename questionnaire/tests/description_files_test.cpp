#include "kviron_fixture.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {

// The description files that come with the program, as the program reads them.
class DescriptionFiles : public KvironTest {};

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
    EXPECT_TRUE(shownText(Form2->Text1).startsWith("Этико Сенсорный Интроверт"));
}

} // namespace
