#pragma once

#include <string>

// An outcome of the questionnaire: the three-letter code of a type and the line that
// names it. Its description is read from the file named by the code and ".txt".
struct Outcome {
    const char* code;
    const char* resultLine;
};

std::string descriptionFile(const Outcome& outcome);

extern const Outcome LIE, LSE, LII, LSI, ESE, ESI, EIE, EII, ILE, SLE, ILI, SLI, SEE, SEI, IEE, IEI;
