#include "test_state.h"

int computeScore(int correctAnswers)
{
    return (5 * correctAnswers + 145) / 2;
}
