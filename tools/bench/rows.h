#pragma once

// Every benchmark prints its results as rows of the one table: what was measured, the
// figure, the reference it is compared with, their ratio, the goal and whether it holds,
// separated by tabs; a field with nothing to say is "-".

#include <cstdio>
#include <string>

namespace bench {

inline void printRow(const std::string& measure, const std::string& value, const std::string& reference,
                     const std::string& ratio, const std::string& goal, bool met)
{
    auto field = [](const std::string& text) { return text.empty() ? "-" : text.c_str(); };
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", field(measure), field(value), field(reference), field(ratio), field(goal),
                met ? "met" : "MISSED");
    std::fflush(stdout);
}

inline std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace bench
