#pragma once

// Hand-offs between threads through Qt's own queues and locks, which the
// thread sanitizer cannot see in a Qt built without it, marked for it: what
// a thread wrote before release(key) counts as written before whatever
// another thread does after acquire(key). Nothing in other builds.
#if defined(__SANITIZE_THREAD__)
#define NUV_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define NUV_THREAD_SANITIZER 1
#endif
#endif

#ifdef NUV_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

class NuvThreadSanitizer
{
public:
    static void release(const void* key)
    {
#ifdef NUV_THREAD_SANITIZER
        __tsan_release(const_cast<void*>(key));
#else
        (void)key;
#endif
    }
    static void acquire(const void* key)
    {
#ifdef NUV_THREAD_SANITIZER
        __tsan_acquire(const_cast<void*>(key));
#else
        (void)key;
#endif
    }
};
