#include "cli/usage.h"

#include <cstdio>

// Strings written one after the other; the second ends with a blank. The
// four of the conversion stand as scripts know them; the lines after them
// name the program as it is typed.
static const char* const UsageText[] = {
    "\nUsage: SAVEMORPH file.zst file.rom file.s01",
    "\n\t file.zst = (input file) ZSNES save state file ",
    "\n\t file.rom = (input file) ROM file in SF7 format",
    "\n\t file.s01 = (output file) name of SF7 real time save\n\n",
    ("       file.zst may also be a Snes9x, RetroArch, bsnes, ares, Mesen2, Mesen-S or Mednafen state (.000-.009, .frz, .state, .bst, .bsz, .bs1-.bs9, .mss, .mc0-.mc9).\n"
     "       The unit offers a save only under a name like SFGAME.S01 (SF*.S##, 8.3),\n"
     "       beside a game file of the same base name.\n\n"),
    ("       savemorph --entry \"Quick/Slot 2.bst\" GAME.bsz file.rom file.s01 (one state of a bsnes archive;\n"
     "       --entry NAME may also stand after --resume-rom, --picture or --snes9x-state)\n\n"),
    "       savemorph --info file... (shows what each state, ROM file or real time save holds)\n\n",
    "       savemorph --resume-rom file.s01 file.rom out.sfc (a ROM that resumes the save or state in any emulator)\n\n",
    "       savemorph --picture file out.png [file.rom] (the frame a state or real time save holds, as a PNG file)\n\n",
    "       savemorph --snes9x-state file file.rom GAME.state (a Snes9x state of a state or real time save, for Snes9x and RetroArch)\n\n",
    "       savemorph --version\n\n",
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
