#include "resources/task_strings.h"

namespace {

constexpr win32::BitmapResource TaskBitmaps[] = {
    {"TASK1", ":/bitmaps/TASK1.bmp"},   {"TASK9", ":/bitmaps/TASK9.bmp"},
    {"TASK10", ":/bitmaps/TASK10.bmp"}, {"TASK11", ":/bitmaps/TASK11.bmp"},
    {"TASK13", ":/bitmaps/TASK13.bmp"}, {"TASK14", ":/bitmaps/TASK14.bmp"},
    {"TASK16", ":/bitmaps/TASK16.bmp"}, {"TASK19", ":/bitmaps/TASK19.bmp"},
    {"TASK21", ":/bitmaps/TASK21.bmp"}, {"TASK22", ":/bitmaps/TASK22.bmp"},
    {"TASK25", ":/bitmaps/TASK25.bmp"}, {"TASK30", ":/bitmaps/TASK30.bmp"},
    {"TASK34", ":/bitmaps/TASK34.bmp"}, {"TASK37", ":/bitmaps/TASK37.bmp"},
    {"TASK40", ":/bitmaps/TASK40.bmp"},
};

} // namespace

std::span<const win32::BitmapResource> taskBitmaps()
{
    return TaskBitmaps;
}
