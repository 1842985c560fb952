#pragma once

#include <QImage>

// Each function draws one picture in full colour at its final size; main.cpp
// turns it into the depth that the program's resources hold.

// Figure matrices with six numbered candidates.
QImage drawTask1();
QImage drawTask9();
QImage drawTask19();
QImage drawTask30();

// Odd one out among numbered figures.
QImage drawTask11();
QImage drawTask13();
QImage drawTask22();

// A figure series with five numbered candidates.
QImage drawTask25();

// Number figures with a missing number.
QImage drawTask10();
QImage drawTask16();
QImage drawTask21();
QImage drawTask34();
QImage drawTask40();

// Letter puzzles.
QImage drawTask14();
QImage drawTask37();

// The program's own pictures.
QImage drawStartButtonFace();
QImage drawAuthorPortrait();
QImage drawIconBadge();
