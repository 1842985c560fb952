#include "layer_fixture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace layer_test {

LayerTest* LayerTest::s_current = nullptr;

LayerTest::LayerTest()
{
    s_current = this;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = recordingProc;
    windowClass.hInstance = instance();
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
    windowClass.lpszMenuName = "Menu";
    windowClass.lpszClassName = RecordingClass;
    RegisterClassA(&windowClass);
}

LayerTest::~LayerTest() { s_current = nullptr; }

HINSTANCE LayerTest::instance() { return win32::instanceOf(testModule()); }

HWND LayerTest::createTopLevel(DWORD style, int width, int height, HWND owner, const char* title)
{
    return CreateWindowExA(0, RecordingClass, title, style, CW_USEDEFAULT, CW_USEDEFAULT, width, height, owner, nullptr,
                           instance(), nullptr);
}

HWND LayerTest::createChild(HWND parent, const char* className, const char* text, DWORD style, int x, int y,
                            int width, int height, int id)
{
    return CreateWindowExA(0, className, text, style | WS_CHILD, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance(), nullptr);
}

std::vector<Received> LayerTest::received(UINT message) const
{
    std::vector<Received> found;
    for (const Received& entry : m_received)
        if (entry.message == message)
            found.push_back(entry);
    return found;
}

std::vector<Received> LayerTest::receivedBy(HWND window) const
{
    std::vector<Received> found;
    for (const Received& entry : m_received)
        if (entry.window == window)
            found.push_back(entry);
    return found;
}

std::vector<int> LayerTest::commands(HWND window) const
{
    std::vector<int> ids;
    for (const Received& entry : m_received)
        if (entry.window == window && entry.message == WM_COMMAND)
            ids.push_back(LOWORD(entry.wParam));
    return ids;
}

int LayerTest::runProgramLoop(HWND main, HACCEL accelerators, std::vector<std::function<void()>> steps)
{
    steps.push_back([] { PostQuitMessage(0); });
    win32::test::whenIdle(std::move(steps));
    MSG msg{};
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        if (accelerators && TranslateAcceleratorA(main, accelerators, &msg))
            continue;
        if (IsDialogMessageA(main, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    EXPECT_FALSE(win32::test::stalled());
    return static_cast<int>(msg.wParam);
}

LRESULT CALLBACK LayerTest::recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LayerTest* test = s_current;
    if (!test)
        return DefWindowProcA(window, message, wParam, lParam);
    test->m_received.push_back(Received{window, message, wParam, lParam});
    if (const auto handler = test->m_handlers.find(message); handler != test->m_handlers.end())
        if (const std::optional<LRESULT> result = handler->second(window, message, wParam, lParam))
            return *result;
    return DefWindowProcA(window, message, wParam, lParam);
}

namespace {

// Two small palette bitmaps, 8 and 1 bits per pixel, as the program's pictures are.
const QString& bitmapFolder()
{
    static QTemporaryDir folder;
    static const bool written = [] {
        QImage eight(40, 30, QImage::Format_Indexed8);
        // A full palette, so that the file keeps 8 bits per pixel.
        eight.setColorCount(256);
        eight.setColor(0, qRgb(255, 0, 0));
        eight.setColor(1, qRgb(0, 0, 255));
        eight.fill(0);
        eight.save(QDir(folder.path()).filePath(QStringLiteral("TASK1.bmp")), "BMP");
        QImage one(16, 8, QImage::Format_Mono);
        one.fill(1);
        one.save(QDir(folder.path()).filePath(QStringLiteral("TASK11.bmp")), "BMP");
        return true;
    }();
    static const QString path = written ? folder.path() : QString();
    return path;
}

} // namespace

std::string testBitmapPath(const char* name)
{
    return QDir(bitmapFolder()).filePath(QString::fromLatin1(name) + QStringLiteral(".bmp")).toStdString();
}

} // namespace layer_test
