#include "cli/run.h"
#include "platform/standard_output.h"

int main(int argc, char** argv)
{
    configure_standard_output();
    // Returning from main writes out whatever the standard output still holds.
    return run_savemorph(argc, argv);
}
