// libFuzzer target for the animated-PNG reader: every input is written to a
// file and read back; the sanitizers report any access outside a buffer.
#include "nuvapngreader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Canvases near the reader's memory cap take long to map under the
// sanitizers; the unit tests cover the cap, the fuzzer the chunk parsing.
// Inputs whose header and frame count ask for more than 16 MB are skipped;
// that still lets in frames with rows wide enough to be inflated in parts.
static bool hugeCanvas(const unsigned char* data, size_t size)
{
    if (size < 24)
        return false;
    auto be32 = [data](size_t at) {
        return uint64_t(data[at]) << 24 | uint64_t(data[at + 1]) << 16 | uint64_t(data[at + 2]) << 8 | data[at + 3];
    };
    uint64_t frames = 1;
    const unsigned char* actl = static_cast<const unsigned char*>(memmem(data, size, "acTL", 4));
    if (actl && size_t(actl - data) + 8 <= size)
        frames = be32(size_t(actl - data) + 4) + 1;
    return be32(16) * be32(20) * frames > (uint64_t(1) << 22);
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    if (hugeCanvas(data, size))
        return 0;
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
