#pragma once

#include <string>

namespace forms {

// A font as forms describe it. Weight is on the 100 to 900 scale (400 regular,
// 600 demibold, 700 bold); Charset names the code page the face is asked for.
struct StdFont {
    std::string Name;
    double Size = 8.25;
    int Weight = 400;
    bool Italic = false;
    int Charset = 0;
};

constexpr int RUSSIAN_CHARSET = 204;

} // namespace forms
