// The shared formats header under its library spelling.
#pragma once

#include "formats/bytes.h"
