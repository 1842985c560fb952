// Filling the description box line by line, as openf does, against Qt laying out the
// same text in the same box in one call. Reading and showing must stay within twice the
// one-call figure at every size; the program exits with 1 when it does not.

#include "rows.h"

#include "project.h"
#include "questionnaire_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace {

const int Sizes[] = {100 * 1024, 1024 * 1024, 10 * 1024 * 1024};

QString fileName(int size)
{
    return QString("description_%1.txt").arg(size);
}

// A description of about the given size in Windows-1251, in lines of some eighty
// characters that each end with a blank and CRLF.
QByteArray description(int size)
{
    const QByteArray line =
        QStringEncoder("windows-1251").encode(QStringLiteral("Этот тип любит порядок, ценит точность и держит слово; ")) +
        "line ";
    QByteArray text;
    while (text.size() < size)
        text += line + QByteArray::number(text.size()) + " \r\n";
    return text;
}

QPlainTextEdit& box()
{
    return *static_cast<QPlainTextEdit*>(Form2->Text1.widget());
}

// What the user sees needs the text in the document and the box painted, which lays out
// the whole paragraph that the joined lines make.
void show()
{
    QApplication::processEvents();
    box().viewport()->repaint();
}

void emptyBox()
{
    Form2->Text1.Text = "";
    show();
}

void openfIntoBox(benchmark::State& state)
{
    Form2->descfile = fileName(int(state.range(0))).toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        emptyBox();
        state.ResumeTiming();
        Form2->openf();
        show();
    }
    if (box().toPlainText().size() < state.range(0) * 9 / 10)
        state.SkipWithError("openf did not fill the box");
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void layoutInOneCall(benchmark::State& state)
{
    // The text as the box shows it: the lines joined with nothing between them.
    const QByteArray file = description(int(state.range(0)));
    const QString text = QStringDecoder("windows-1251").decode(QByteArray(file).replace("\r\n", ""));
    for (auto _ : state) {
        state.PauseTiming();
        emptyBox();
        state.ResumeTiming();
        box().setPlainText(text);
        show();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Keeps the time of each run so that the two ways can be compared at the end.
class RecordingReporter : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, double> seconds;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            seconds[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    forms::App app(argc, argv, kvironProject);

    QTemporaryDir directory;
    QDir::setCurrent(directory.path());
    for (int size : Sizes) {
        QFile file(fileName(size));
        if (!file.open(QIODevice::WriteOnly) || file.write(description(size)) < 0)
            return 2;
    }
    Form2.Show();
    Form2->Text1.Visible = true;

    for (int size : Sizes) {
        benchmark::RegisterBenchmark("openf_into_box", openfIntoBox)->Arg(size)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("layout_in_one_call", layoutInOneCall)->Arg(size)->Unit(benchmark::kMillisecond);
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    int result = 0;
    for (int size : Sizes) {
        std::string arg = "/";
        arg += std::to_string(size);
        const auto openf = reporter.seconds.find("openf_into_box" + arg);
        const auto oneCall = reporter.seconds.find("layout_in_one_call" + arg);
        if (openf == reporter.seconds.end() || oneCall == reporter.seconds.end())
            continue;
        const double ratio = openf->second / oneCall->second;
        bench::printRow("description loading, " + std::to_string(size / 1024) + " KiB (openf into the box)",
                        bench::format("%.1f ms", openf->second * 1e3),
                        bench::format("%.1f ms laid out in one call", oneCall->second * 1e3),
                        bench::format("%.2f", ratio), "< 2", ratio <= 2);
        if (ratio > 2)
            result = 1;
    }
    Form2.Unload();
    return result;
}
