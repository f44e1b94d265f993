/* The floor a conversion is measured against: the same reads, one write,
 * fsync and rename that a conversion needs, and nothing else.
 *   plain_convert STATE ROM OUT */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#define STATE_READ_SIZE 0x80000 /* the most of a state the converter reads */
#define ROM_READ_SIZE 0x10200   /* the start of the ROM it reads */
#define RECORD_SIZE 0x38000     /* a real-time save */

static unsigned char state[STATE_READ_SIZE];
static unsigned char rom[ROM_READ_SIZE];
static unsigned char record[RECORD_SIZE];

static long read_start(const char *path, unsigned char *into, long limit)
{
    struct stat info;
    int fd = open(path, O_RDONLY);
    long want, got;
    if (fd < 0 || fstat(fd, &info) != 0)
        return -1;
    want = info.st_size < limit ? (long)info.st_size : limit;
    got = read(fd, into, (size_t)want);
    close(fd);
    return got;
}

int main(int argc, char **argv)
{
    char temporary[4096];
    long got;
    int fd;
    if (argc < 4)
        return 2;
    got = read_start(argv[1], state, STATE_READ_SIZE);
    if (got < RECORD_SIZE || read_start(argv[2], rom, ROM_READ_SIZE) < 0)
        return 1;
    memcpy(record, state, RECORD_SIZE);
    snprintf(temporary, sizeof temporary, "%s.new", argv[3]);
    fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0 || write(fd, record, RECORD_SIZE) != RECORD_SIZE || fsync(fd) != 0 || close(fd) != 0)
        return 3;
    return rename(temporary, argv[3]) == 0 ? 0 : 3;
}
