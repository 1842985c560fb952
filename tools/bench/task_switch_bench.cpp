// One task switch of the intelligence test, in process on the offscreen platform: the
// controls of the task shown are torn down, the next task's are built, and the main
// window and the picture window paint. Each kind of task must switch within GoalRatio
// of the same switch written directly against Qt, measured in the same run, and a
// thousand switches must leave the layer holding exactly what it held before.

#include "reference_task_switch.h"
#include "rows.h"

#include "presentation.h"
#include "resources/resource_ids.h"
#include "shell.h"
#include "task_bank.h"
#include "win32/resource_module.h"
#include "win32/test_support.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QStringDecoder>
#include <QtGlobal>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double GoalRatio = 3.0;
constexpr int LeakSwitches = 1000;

struct Kind {
    std::string name;
    int task;
};

QString fromProgram(const char* text)
{
    QStringDecoder decoder("windows-1251");
    if (!decoder.isValid())
        qFatal("Qt cannot decode Windows-1251");
    return decoder(text);
}

// What the plain Qt switch shows for the task: the same texts, controls and picture.
ReferenceTask referenceOf(int task)
{
    const TaskEntry& entry = taskEntry(task);
    ReferenceTask reference;
    char text[TextBufferSize] = "";
    loadPrompt(programInstance, task, text, TextBufferSize);
    reference.prompt = fromProgram(text);
    if (entry.hasPicture) {
        reference.picture = QStringLiteral(":/reference/TASK%1.bmp").arg(task);
        reference.below = QStringLiteral("СМ. РИСУНОК  --->");
    } else if (entry.answerMode == AnswerTyped) {
        loadBody(programInstance, task, text, TextBufferSize);
        reference.below = fromProgram(text);
    }
    (entry.answerMode == AnswerByChoice ? reference.choices : reference.fieldCells) = entry.count;
    return reference;
}

std::string referenceName(const Kind& kind)
{
    return kind.name + ", plain Qt";
}

// The first task of each kind in the bank.
std::vector<Kind> kinds()
{
    auto first = [](auto matches) {
        for (const TaskEntry& task : TaskTable)
            if (matches(task))
                return task.number;
        return 1;
    };
    return {
        {"picture task", first([](const TaskEntry& t) { return t.hasPicture != 0; })},
        {"word-choice task", first([](const TaskEntry& t) { return !t.hasPicture && t.answerMode == AnswerByChoice; })},
        {"typed task", first([](const TaskEntry& t) { return !t.hasPicture && t.answerMode == AnswerTyped; })},
    };
}

void switchTo(int task)
{
    clearTaskControls();
    showTask(task);
    win32::test::runUntilIdle();
}

void taskSwitch(benchmark::State& state, int task)
{
    // Each switch leaves another task first, so that every one builds from scratch.
    const int other = task == 2 ? 3 : 2;
    for (auto _ : state) {
        state.PauseTiming();
        switchTo(other);
        state.ResumeTiming();
        switchTo(task);
    }
}

void referenceSwitch(benchmark::State& state, ReferenceTaskScreen* screen, int task)
{
    const ReferenceTask next = referenceOf(task);
    const ReferenceTask other = referenceOf(task == 2 ? 3 : 2);
    for (auto _ : state) {
        state.PauseTiming();
        screen->switchTo(other);
        state.ResumeTiming();
        screen->switchTo(next);
    }
}

class Recorder : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, double> millis;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            millis[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations) * 1e3;
    }
};

std::string describe(const win32::test::LayerCounts& counts)
{
    return std::to_string(counts.windows) + " windows, " + std::to_string(counts.gdiObjects) + " GDI objects, " +
           std::to_string(counts.fonts) + " fonts, " + std::to_string(counts.timers) + " timers, " +
           std::to_string(counts.qtWidgets) + " widgets";
}

int runAll()
{
    bool met = true;
    Recorder recorder;
    auto reference = std::make_unique<ReferenceTaskScreen>();
    for (const Kind& kind : kinds()) {
        benchmark::RegisterBenchmark(kind.name.c_str(), taskSwitch, kind.task)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(referenceName(kind).c_str(), referenceSwitch, reference.get(), kind.task)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks(&recorder);
    // The layer's count of Qt widgets below holds the program's alone.
    reference.reset();
    for (const Kind& kind : kinds()) {
        const double millis = recorder.millis[kind.name];
        const double referenceMillis = recorder.millis[referenceName(kind)];
        const double ratio = referenceMillis > 0 ? millis / referenceMillis : 0;
        const bool ok = millis > 0 && ratio > 0 && ratio <= GoalRatio;
        met = met && ok;
        bench::printRow("task switch, " + kind.name + " (" + std::to_string(kind.task) + ")",
                        bench::format("%.3f ms", millis), bench::format("%.3f ms same controls in Qt", referenceMillis),
                        bench::format("%.2f", ratio), bench::format("<= %.1f x", GoalRatio), ok);
    }

    switchTo(kinds()[0].task);
    const win32::test::LayerCounts before = win32::test::layerCounts();
    for (int k = 0; k < LeakSwitches; ++k)
        switchTo(kinds()[std::size_t(k) % 3].task);
    switchTo(kinds()[0].task);
    const win32::test::LayerCounts after = win32::test::layerCounts();
    const bool same = before == after;
    met = met && same;
    bench::printRow("layer after 1000 task switches", describe(after), "before: " + describe(before), "",
                    "nothing grows", same);
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    benchmark::Initialize(&argc, argv);
    win32::test::TestSession session;
    resetProgramState();
    // The program starts as it does for the user, and the test from its start picture's
    // command; the program's loop then ends with the first task shown. The switches run
    // from here, outside any Qt handler, as the program's own loop runs them, so that the
    // widgets of destroyed controls go when the pump runs next.
    win32::test::whenIdle({[] { PostMessageA(mainWindow, WM_COMMAND, IDM_STARTTEST, 0); }});
    WinMain(win32::instanceOf(programResourceModule()), nullptr, const_cast<char*>(""), SW_SHOWDEFAULT);
    return runAll();
}
