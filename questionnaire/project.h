#pragma once

#include "forms/app.h"
#include "forms/font.h"

// What the whole questionnaire shares: its title and version, and the face that all
// its control text is set in.
extern const forms::Project kvironProject;

forms::StdFont bookmanOldStyle(double size, bool italic = false);
