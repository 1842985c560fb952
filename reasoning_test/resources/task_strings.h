#pragma once

#include "win32/resource_module.h"

#include <span>

// The task bank's resources, which the program's resource module carries: the string
// table of prompts, bodies and answers, and the fifteen task pictures.
std::span<const win32::StringResource> taskStrings();
std::span<const win32::BitmapResource> taskBitmaps();
