#pragma once

// Every benchmark prints its results as rows of the one table: what was measured, the
// figure, the reference it is compared with, their ratio, the goal and whether it holds,
// separated by tabs.

#include <cstdio>
#include <string>

namespace bench {

inline void printRow(const std::string& measure, const std::string& value, const std::string& reference,
                     const std::string& ratio, const std::string& goal, bool met)
{
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", measure.c_str(), value.c_str(), reference.c_str(), ratio.c_str(),
                goal.c_str(), met ? "met" : "MISSED");
    std::fflush(stdout);
}

inline std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace bench
