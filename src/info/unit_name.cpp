/*
 * Tells from the path text alone, without opening a file, whether its last part is SF*.S01 to
 * SF*.S99. The base name is checked first, then the extension after the first dot.
 */
#include "info/unit_name.h"

#include <cstddef>
#include <cstring>

#include "bytes/text_bytes.h"

namespace {

constexpr std::size_t MAX_BASE = 8;        // 8.3: eight characters
constexpr std::size_t EXTENSION_SIZE = 3;  // S and two digits

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The characters an 8.3 name may hold.
bool is_name_character(char c)
{
    const char u = ascii_upper(c);
    return (u >= 'A' && u <= 'Z') || is_digit(u) || std::strchr("!#$%&'()-@^_`{}~", u) != nullptr;
}

}  // namespace

bool fits_unit_name(const char* path)
{
    const char* name = base_name(path);
    const char* dot = std::strchr(name, '.');
    if (dot == nullptr) {
        return false;
    }
    const std::size_t base = static_cast<std::size_t>(dot - name);
    // The length test comes first, so name[1] is read only when two characters stand before the
    // dot.
    if (base < 2 || base > MAX_BASE || ascii_upper(name[0]) != 'S' || ascii_upper(name[1]) != 'F') {
        return false;
    }
    for (std::size_t i = 0; i < base; ++i) {
        if (!is_name_character(name[i])) {
            return false;
        }
    }
    // The unit numbers a game's saves S01 to S99.
    const char* extension = dot + 1;
    // Both digits zero is the one number refused: sfgame.s07 passes, sfgame.s00 does not, and a
    // name with a second dot fails here too.
    return std::strlen(extension) == EXTENSION_SIZE && ascii_upper(extension[0]) == 'S' && is_digit(extension[1]) &&
           is_digit(extension[2]) && !(extension[1] == '0' && extension[2] == '0');
}
