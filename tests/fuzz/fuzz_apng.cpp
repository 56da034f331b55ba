// libFuzzer target for the animated-PNG reader: every input is written to a
// file and read back; the sanitizers report any access outside a buffer.
#include "nuvapngreader.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

static std::string g_path;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* dir = std::getenv("TMPDIR");
    g_path = std::string(dir ? dir : "/tmp") + "/fuzz_apng_" + std::to_string(getpid()) + ".png";
    // The reader's progress lines would drown libFuzzer's own output.
    if (!std::freopen("/dev/null", "w", stdout))
        return 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    FILE* f = std::fopen(g_path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    NuvGifState st;
    int w, h, type, frames, loops;
    unsigned char* index = nullptr;
    unsigned char* rgba = nullptr;
    unsigned short* delays = nullptr;
    LoadAPNG(st, g_path.c_str(), &w, &h, &type, &frames, &loops, &index, &rgba, &delays);
    std::free(index);
    std::free(rgba);
    std::free(delays);
    return 0;
}
