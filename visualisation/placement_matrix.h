// The library's own C++ interface of the placement matrix of the visualisation:
// the placement and session records, kept in visualisation/session_context.h.
// The C interface is in visualisation/visualisation.h.
#pragma once

#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
