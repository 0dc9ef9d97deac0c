// The shared formats header under its library spelling.
#pragma once

#include "formats/fixed_text.h"
