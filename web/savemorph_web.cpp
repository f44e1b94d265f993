// The page's entry into the program: the command line's own run sequence,
// called with the arguments the page gives, over files in the module's
// memory.
#include <sys/stat.h>

#include <cstdio>
#include <emscripten.h>

#include "cli/run.h"
#include "info/unit_name.h"
#include "platform/standard_output.h"

extern "C" EMSCRIPTEN_KEEPALIVE int savemorph_run(int argc, char** argv)
{
    // The module starts with umask 0777, which would give a new save mode 000.
    umask(022);
    configure_standard_output();
    const int status = run_savemorph(argc, argv);
    std::fflush(stdout);
    return status;
}

// The unit's naming, for the page to say before a save is written whether
// the unit will offer it: the same rule as the information mode's.
extern "C" EMSCRIPTEN_KEEPALIVE int savemorph_fits_unit_name(const char* name) { return fits_unit_name(name) ? 1 : 0; }

int main() { return 0; }
