#include "cli/usage.h"

#include <cstdio>

// Strings written one after the other; the second ends with a blank. The
// information mode's and the resume-ROM mode's lines come after the four of
// the conversion.
static const char* const UsageText[] = {
    "\nUsage: SAVEMORPH file.zst file.rom file.s01",
    "\n\t file.zst = (input file) ZSNES save state file ",
    "\n\t file.rom = (input file) ROM file in SF7 format",
    "\n\t file.s01 = (output file) name of SF7 real time save\n\n",
    "       SAVEMORPH --info file... (shows what each state, ROM file or real time save holds)\n\n",
    "       SAVEMORPH --resume-rom file.s01 file.rom out.sfc (a ROM that resumes the save in any emulator)\n\n",
};

void print_usage()
{
    for (const char* line : UsageText) {
        std::fputs(line, stdout);
    }
}

void print_version()
{
    std::printf("savemorph %s\n", SAVEMORPH_VERSION);
}
