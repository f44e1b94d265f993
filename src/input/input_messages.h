// Messages of the state stage, exactly as users and scripts see them.
#pragma once

#include "file_messages.h"

// %d is always the required count, never what arrived.
inline constexpr char MSG_COULDNT_READ_BYTES[] = "\nERROR: Couldn't read %d bytes from file [%s].\n";
// A state of another layout is refused before anything is written.
inline constexpr char MSG_OTHER_STATE_VERSION[] =
    "\nERROR: File [%s] is a ZSNES save state of version %s, which this program cannot read.\n";
// load_state_image hands a file that no emulator is told for to the ZSNES reader, so the wording
// speaks of ZSNES whatever the file is.
inline constexpr char MSG_NOT_A_STATE[] = "\nERROR: File [%s] is not a ZSNES save state.\n";
inline constexpr char MSG_UNKNOWN_STATE_LAYOUT[] =
    "\nERROR: File [%s] is a ZSNES save state of a layout this program cannot read.\n";
// The version is a number here, while the bsnes, Mesen-S and ares messages take text: the argument
// passed must match, as printf does not convert it.
inline constexpr char MSG_OTHER_SNES9X_VERSION[] =
    "\nERROR: File [%s] is a Snes9x state of version %d, which this program cannot read.\n";
inline constexpr char MSG_DAMAGED_SNES9X_STATE[] = "\nERROR: File [%s] is a damaged Snes9x state.\n";
// The second %s is BsnesState's version text, which may carry the reason with it, as in "109
// (accurate PPU)".
inline constexpr char MSG_OTHER_BSNES_VERSION[] =
    "\nERROR: File [%s] is a bsnes state of version %s, which this program cannot read.\n";
// Also printed for a container that does not open and for a length that fits no layout, not just
// for a file cut short.
inline constexpr char MSG_DAMAGED_BSNES_STATE[] = "\nERROR: File [%s] is a damaged bsnes state.\n";
// %s is the version, and the format after it: "0.4.0 (format 9)".
inline constexpr char MSG_MESEN_S_STATE[] =
    "\nERROR: File [%s] is a Mesen-S state of version %s, which this program cannot read.\n";
inline constexpr char MSG_DAMAGED_MESEN_S_STATE[] = "\nERROR: File [%s] is a damaged Mesen-S state.\n";
inline constexpr char MSG_MESEN_S_GAME_BOY[] = "\nERROR: File [%s] is a Mesen-S state of a Game Boy game.\n";
inline constexpr char MSG_OTHER_ARES_VERSION[] =
    "\nERROR: File [%s] is an ares state of version %s, which this program cannot read.\n";
inline constexpr char MSG_DAMAGED_ARES_STATE[] = "\nERROR: File [%s] is a damaged ares state.\n";
inline constexpr char MSG_OTHER_MESEN2_FORMAT[] =
    "\nERROR: File [%s] is a Mesen2 state of format %d, which this program cannot read.\n";
inline constexpr char MSG_MESEN2_OTHER_CONSOLE[] =
    "\nERROR: File [%s] is a Mesen2 state of another console, not of a Super Nintendo.\n";
inline constexpr char MSG_DAMAGED_MESEN2_STATE[] = "\nERROR: File [%s] is a damaged Mesen2 state.\n";
// Takes the path alone; unlike its neighbours it names no version.
inline constexpr char MSG_OTHER_MEDNAFEN_VERSION[] =
    "\nERROR: File [%s] is a Mednafen state of a version this program cannot read.\n";
inline constexpr char MSG_MEDNAFEN_OTHER_CONSOLE[] = "\nERROR: File [%s] is a Mednafen state of another console.\n";
inline constexpr char MSG_DAMAGED_MEDNAFEN_STATE[] = "\nERROR: File [%s] is a damaged Mednafen state.\n";
// The %d is the number of states in the archive. Printed only when no name was chosen and the
// archive does not hold exactly one.
inline constexpr char MSG_SEVERAL_BSNES_STATES[] =
    "\nERROR: File [%s] holds %d states; choose one with --entry, which savemorph --info lists.\n";
// The second %s is the name given with --entry, compared whole and with its case, so a partial
// name ends here too.
inline constexpr char MSG_NO_SUCH_BSNES_STATE[] =
    "\nERROR: File [%s] holds no state named [%s]; savemorph --info lists its states.\n";
inline constexpr char MSG_STATE_WITHOUT_PICTURE_REGISTERS[] =
    "\nERROR: File [%s] is a ZSNES save state without the picture registers, which this program cannot convert.\n";
