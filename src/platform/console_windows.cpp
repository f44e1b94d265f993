// The console on Windows: the console input buffer, CONIN$.
#include "platform/console.h"
#include "platform/standard_output.h"

#include <windows.h>

namespace {

// Opened on first use and kept until the process ends.
HANDLE ConsoleInput = INVALID_HANDLE_VALUE;
bool ConsoleTried = false;

#ifndef ENABLE_VIRTUAL_TERMINAL_INPUT
#define ENABLE_VIRTUAL_TERMINAL_INPUT 0x0200
#endif

// First codes of the two-code sequences that the console runtime reports for
// keys without a character: 0xE0 for the grey cursor and editing keys and
// F11-F12, 0 for F1-F10 and the keypad's cursor keys. Neither is "Y" or "y".
constexpr int ENHANCED_PREFIX = 0xE0;
constexpr int PLAIN_PREFIX = 0x00;

bool is_cursor_or_editing_key(WORD key)
{
    switch (key) {
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME:
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
    case VK_INSERT: case VK_DELETE: case VK_CLEAR:
        return true;
    default:
        return false;
    }
}

// The code a key press answers with, or -1 for a key that yields no code
// (Shift, Ctrl, Alt, the lock keys and the like), which is skipped.
int code_of(const KEY_EVENT_RECORD& key)
{
    const DWORD state = key.dwControlKeyState;
    const bool alt = (state & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0;
    const bool ctrl = (state & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
    const WORD vk = key.wVirtualKeyCode;
    if (is_cursor_or_editing_key(vk)) {
        return (state & ENHANCED_KEY) ? ENHANCED_PREFIX : PLAIN_PREFIX;
    }
    if (vk >= VK_F1 && vk <= VK_F10) {
        return PLAIN_PREFIX;
    }
    if (vk == VK_F11 || vk == VK_F12) {
        return ENHANCED_PREFIX;
    }
    const unsigned char character = static_cast<unsigned char>(key.uChar.AsciiChar);
    if (character == 0) {
        return -1;
    }
    // Alt with a letter is a two-code key for the runtime too; Ctrl+Alt is
    // AltGr, which types characters on many keyboards.
    if (alt && !ctrl) {
        return PLAIN_PREFIX;
    }
    return character;
}

}  // namespace

// The Windows console has no job control, so the question is shown once:
// on the console's own output when the standard output goes elsewhere.
void show_console_question(const char* text, int length)
{
    if (standard_output_is_console()) {
        return;
    }
    const HANDLE console = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    WriteConsoleA(console, text, static_cast<DWORD>(length), &written, nullptr);
    CloseHandle(console);
}

int read_console_key()
{
    if (!ConsoleTried) {
        ConsoleTried = true;
        ConsoleInput = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, 0, nullptr);
    }
    DWORD saved = 0;
    if (ConsoleInput == INVALID_HANDLE_VALUE || !GetConsoleMode(ConsoleInput, &saved)) {
        return CONSOLE_NO_KEY;
    }
    // No line input, no echo, no Ctrl+C processing (it arrives as code 3),
    // and key events rather than terminal sequences.
    const DWORD raw = saved & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT |
                                                   ENABLE_VIRTUAL_TERMINAL_INPUT);
    SetConsoleMode(ConsoleInput, raw);

    int key = CONSOLE_NO_KEY;
    for (;;) {
        INPUT_RECORD record;
        DWORD count = 0;
        if (!ReadConsoleInputA(ConsoleInput, &record, 1, &count) || count != 1) {
            break;  // a failed read answers no
        }
        // Key releases, mouse, focus, menu and window-size events are skipped.
        if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) {
            continue;
        }
        const int code = code_of(record.Event.KeyEvent);
        if (code >= 0) {
            key = code;
            break;
        }
    }
    SetConsoleMode(ConsoleInput, saved);
    return key;
}
