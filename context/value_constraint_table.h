// The constraint table of parameter values, from the shared formats.
#pragma once

#include "formats/value_constraint_table.h"
