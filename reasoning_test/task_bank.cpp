#include "task_bank.h"

const TaskEntry& taskEntry(int n)
{
    return TaskTable[static_cast<std::size_t>(n - 1)];
}

int loadPrompt(HINSTANCE instance, int n, char* buffer, int bufferSize)
{
    return LoadStringA(instance, promptId(n), buffer, bufferSize);
}

int loadBody(HINSTANCE instance, int n, char* buffer, int bufferSize)
{
    return LoadStringA(instance, bodyId(n), buffer, bufferSize);
}

int loadAnswer(HINSTANCE instance, int n, char* buffer, int bufferSize)
{
    return LoadStringA(instance, answerId(n), buffer, bufferSize);
}

TaskPicture loadTaskPicture(HINSTANCE instance, int n)
{
    char name[16];
    wsprintfA(name, "Task%d", n);
    TaskPicture picture{LoadBitmapA(instance, name), 0, 0};
    BITMAP header{};
    if (picture.bitmap != nullptr && GetObjectA(picture.bitmap, sizeof header, &header) != 0) {
        picture.width = header.bmWidth;
        picture.height = header.bmHeight;
    }
    return picture;
}
