// Result flags of the three file stages: all bits set for success, 0 for
// failure. The run sequence tests a result only against STAGE_FAILED.
#pragma once

inline constexpr int STAGE_OK = -1;
inline constexpr int STAGE_FAILED = 0;
