// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded with LD_PRELOAD into a program under test: the program sends itself one SIGTERM at a
// chosen moment, so that a test can stop it exactly there instead of guessing with a delay.
//   RIVULON2_STOP_CALL   "rename" (rename, renameat, renameat2) or "mkdir"
//   RIVULON2_STOP_NAME   the start of the last component of the path made (rename: the new one)
//   RIVULON2_STOP_WHEN   "before" or "after" the call
// Only the first matching call sends the signal; every call goes through as usual.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool gSent = false;

bool Matches(const char* call, const char* path)
{
    const char* wanted = std::getenv("RIVULON2_STOP_CALL");
    const char* name = std::getenv("RIVULON2_STOP_NAME");
    if (gSent || !wanted || !name || !path || std::strcmp(wanted, call) != 0)
        return false;
    const char* slash = std::strrchr(path, '/');
    const char* last = slash ? slash + 1 : path;
    return std::strncmp(last, name, std::strlen(name)) == 0;
}

bool After()
{
    const char* when = std::getenv("RIVULON2_STOP_WHEN");
    return when && std::strcmp(when, "after") == 0;
}

// Runs `real` with the signal sent before or after it, as asked.
template <typename Call> int Around(const char* call, const char* path, Call real)
{
    if (!Matches(call, path))
        return real();
    gSent = true;
    if (!After())
        std::raise(SIGTERM);
    const int result = real();
    if (After())
        std::raise(SIGTERM);
    return result;
}

template <typename Function> Function Next(const char* symbol)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

}  // namespace

extern "C" int rename(const char* from, const char* to)
{
    return Around("rename", to, [&] { return Next<int (*)(const char*, const char*)>("rename")(from, to); });
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    return Around("rename", to,
        [&] { return Next<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to); });
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    return Around("rename", to, [&] {
        return Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(
            fromFolder, from, toFolder, to, flags);
    });
}

extern "C" int mkdir(const char* path, mode_t mode)
{
    return Around("mkdir", path, [&] { return Next<int (*)(const char*, mode_t)>("mkdir")(path, mode); });
}
