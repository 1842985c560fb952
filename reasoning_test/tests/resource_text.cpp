// Prints, in UTF-8, a text of the task bank's resources for the checks that listen to a
// screen reader: "prompt N" the prompt of task N, "picture NAME" the text alternative of
// the picture NAME. Exits with 1 where there is no such text, or it is empty.

#include "resources/task_strings.h"
#include "win32/text_codec.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* promptText(unsigned id)
{
    for (const win32::StringResource& entry : taskStrings())
        if (entry.id == id)
            return entry.text;
    return nullptr;
}

const char* pictureText(const char* name)
{
    for (const win32::BitmapResource& entry : taskBitmaps())
        if (std::strcmp(entry.name, name) == 0)
            return entry.description;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string kind = argv[1];
    const char* text = kind == "prompt" ? promptText(static_cast<unsigned>(std::stoul(argv[2])))
                       : kind == "picture" ? pictureText(argv[2])
                                           : nullptr;
    if (!text || !*text)
        return 1;
    std::puts(win32::fromAnsi(text).toUtf8().constData());
    return 0;
}
