// The register images that the real-time save carries (console_parts.h),
// filled from a ZSNES state's StateImage by build_register_pages.
#pragma once

#include "console/console_parts.h"

// Fills all four blocks, every byte of each, from StateImage. Reads none of
// the bytes that the resume frame changes. Cannot fail.
void build_register_pages();
