#include "layer_fixture.h"
#include "ansi.h"

#include <cstring>

using win32::test::operator""_ansi;

namespace layer_test {
namespace {

using Resources = LayerTest;

TEST_F(Resources, LoadStringCopiesAtMostSizeLessOne)
{
    struct Row {
        const char* name;
        UINT id;
        int size;
        const char* text;
        int copied;
    };
    const Row rows[] = {
        {"the whole string", 1, 255, u8"Какая из шести фигур подходит?"_ansi, 30},
        {"cut to the buffer", 2, 4, "abc", 3},
        {"a buffer of one", 2, 1, "", 0},
        {"a missing id", 41, 255, "", 0},
        {"a Russian answer", 81, 100, u8"ответ"_ansi, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        char buffer[256];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(LoadStringA(instance(), row.id, buffer, row.size), row.copied);
        EXPECT_STREQ(buffer, row.text);
    }
    char buffer[10] = "x";
    EXPECT_EQ(LoadStringA(nullptr, 1, buffer, sizeof buffer), 0);
}

TEST_F(Resources, ModulesAreSeparate)
{
    static constexpr win32::StringResource OtherStrings[] = {{1, u8"другой"_ansi}};
    static constexpr win32::ResourceModule Other{.strings = OtherStrings};
    const HINSTANCE other = win32::instanceOf(Other);
    EXPECT_EQ(win32::instanceOf(Other), other);
    EXPECT_NE(other, instance());
    char buffer[50];
    LoadStringA(other, 1, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, u8"другой"_ansi);
    EXPECT_EQ(LoadStringA(other, 2, buffer, sizeof buffer), 0);
    EXPECT_EQ(LoadMenuA(other, "Menu"), nullptr);
}

TEST_F(Resources, BitmapsAreFoundRegardlessOfCaseWithTheirStoredDepth)
{
    struct Row {
        const char* name;
        int width;
        int height;
        int bitsPerPixel;
    };
    const Row rows[] = {{"Task1", 40, 30, 8}, {"TASK11", 16, 8, 1}, {"task11", 16, 8, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HBITMAP bitmap = LoadBitmapA(instance(), row.name);
        ASSERT_NE(bitmap, nullptr);
        BITMAP info{};
        ASSERT_EQ(GetObjectA(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
        EXPECT_EQ(info.bmWidth, row.width);
        EXPECT_EQ(info.bmHeight, row.height);
        EXPECT_EQ(info.bmBitsPixel, row.bitsPerPixel);
        EXPECT_TRUE(DeleteObject(bitmap));
        EXPECT_FALSE(DeleteObject(bitmap));
    }
    EXPECT_EQ(LoadBitmapA(instance(), "Task2"), nullptr);
}

TEST_F(Resources, MissingResourcesGiveNothing)
{
    EXPECT_EQ(LoadAcceleratorsA(instance(), "NOKEYS"), nullptr);
    EXPECT_EQ(LoadMenuA(instance(), "NoMenu"), nullptr);
    EXPECT_EQ(LoadIconA(instance(), "NoIcon"), nullptr);
    EXPECT_NE(LoadAcceleratorsA(instance(), "MYKEYS"), nullptr);
    EXPECT_NE(LoadMenuA(instance(), "menu"), nullptr);
    EXPECT_EQ(LoadMenuA(instance(), MAKEINTRESOURCEA(101)), nullptr);
}

TEST_F(Resources, StandardAndOwnIconsAndCursors)
{
    EXPECT_NE(LoadIconA(nullptr, IDI_APPLICATION), nullptr);
    EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), nullptr);
    const HICON own = LoadIconA(instance(), "ICONIQ");
    EXPECT_NE(own, nullptr);
    EXPECT_EQ(LoadIconA(instance(), "IconIQ"), own);
}

} // namespace
} // namespace layer_test
