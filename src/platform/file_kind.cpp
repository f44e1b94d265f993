/*
 * Asks fstat about the stream's open descriptor, not a path; a failed query answers false.
 */
#include <sys/stat.h>

#include "platform/stream_io.h"

#if defined(_WIN32)
#define SAVEMORPH_FILENO _fileno
#define SAVEMORPH_FSTAT _fstat
typedef struct _stat savemorph_stat;
#else
#define SAVEMORPH_FILENO fileno
#define SAVEMORPH_FSTAT fstat
typedef struct stat savemorph_stat;
#endif

bool stream_is_regular_file(std::FILE* f)
{
    savemorph_stat info;
    if (SAVEMORPH_FSTAT(SAVEMORPH_FILENO(f), &info) != 0) {
        return false;
    }
    // S_IFMT keeps only the type bits, dropping the permissions.
    return (info.st_mode & S_IFMT) == S_IFREG;
}
