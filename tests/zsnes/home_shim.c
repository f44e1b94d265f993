/* ZSNES 1.51 keeps its configuration and states in the home folder that
 * the password database gives, not $HOME. Preloaded into the emulator, this
 * gives every lookup the folder in SAVEMORPH_ZSNES_HOME instead, so that a
 * test never touches the real home. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/types.h>

static struct passwd *with_scratch_home(struct passwd *entry)
{
    const char *home = getenv("SAVEMORPH_ZSNES_HOME");
    if (entry != NULL && home != NULL) {
        entry->pw_dir = (char *)home;
    }
    return entry;
}

struct passwd *getpwuid(uid_t uid)
{
    struct passwd *(*real)(uid_t) = (struct passwd *(*)(uid_t))dlsym(RTLD_NEXT, "getpwuid");
    return with_scratch_home(real(uid));
}

struct passwd *getpwnam(const char *name)
{
    struct passwd *(*real)(const char *) = (struct passwd *(*)(const char *))dlsym(RTLD_NEXT, "getpwnam");
    return with_scratch_home(real(name));
}

int getpwuid_r(uid_t uid, struct passwd *pwd, char *buf, size_t size, struct passwd **result)
{
    int (*real)(uid_t, struct passwd *, char *, size_t, struct passwd **) =
        (int (*)(uid_t, struct passwd *, char *, size_t, struct passwd **))dlsym(RTLD_NEXT, "getpwuid_r");
    const int status = real(uid, pwd, buf, size, result);
    if (status == 0 && result != NULL) {
        with_scratch_home(*result);
    }
    return status;
}
