// The row layouts of the parameter dictionaries, from the shared formats.
#pragma once

#include "formats/dictionary_rows.h"
