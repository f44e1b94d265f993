// The SF7 unit offers a real-time save for a game only under an 8.3 name of
// its own kind: SF*.S## (the base name beginning "SF", the extension "S"
// and two digits from 01 to 99), in upper or lower case.
#pragma once

// True when the last part of path fits that naming.
bool fits_unit_name(const char* path);
