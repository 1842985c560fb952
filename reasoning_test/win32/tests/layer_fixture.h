#pragma once

// What the layer's tests share: a session per test, a window class whose procedure
// records every message and can be given handlers, and the test module's resources.

#include "win32/windows.h"
#include "win32/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace layer_test {

struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

class LayerTest : public ::testing::Test {
protected:
    LayerTest();
    ~LayerTest() override;

    // A top-level window of the recording class, or a child of it.
    HWND createTopLevel(DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, int width = 300, int height = 460,
                        HWND owner = nullptr, const char* title = "Test");
    HWND createChild(HWND parent, const char* className, const char* text, DWORD style, int x, int y, int width,
                     int height, int id);

    // Messages received by the recording class, optionally only those of one kind.
    std::vector<Received> received(UINT message) const;
    std::vector<Received> receivedBy(HWND window) const;
    // The ids of the WM_COMMAND messages that reached a window, in order.
    std::vector<int> commands(HWND window) const;

    // Runs a loop like a program's WinMain (accelerators first, then dialog keys for the
    // main window, then dispatch), taking the steps whenever it is idle; returns the
    // quit code. A last step ends the loop, so that running out of steps is no stall.
    int runProgramLoop(HWND main, HACCEL accelerators, std::vector<std::function<void()>> steps);

    void onMessage(UINT message, Handler handler) { m_handlers[message] = std::move(handler); }

    static HINSTANCE instance();

    win32::test::TestSession m_session;
    static LayerTest* s_current;
    std::vector<Received> m_received;
    std::map<UINT, Handler> m_handlers;

private:
    static LRESULT CALLBACK recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

inline constexpr const char* RecordingClass = "LayerTestWindow";

// Ids used by the test module's resources.
inline constexpr UINT IdmOpen = 264;
inline constexpr UINT IdmExit = 260;
inline constexpr UINT IdmHelp = 263;
inline constexpr UINT IdmAbout = 262;
inline constexpr int IdcHelpText = 274;

const win32::ResourceModule& testModule();
// The text alternatives the test module gives the bitmap "TASK1" and the icon "IconIQ".
extern const char* const Task1Description;
extern const char* const IconDescription;
// The bitmaps the test module names, written when first asked for.
std::string testBitmapPath(const char* name);

} // namespace layer_test
