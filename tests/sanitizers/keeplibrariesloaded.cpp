// Linked into the test programs of sanitizer builds only. Libraries stay
// loaded until the process ends: Mesa's GL driver and OGRE's render system
// are unloaded when OGRE shuts down, and a leak inside an unloaded library
// is reported from an unknown module that no suppression can name. Kept
// loaded, its leaks carry the library's name, and stacks through it can be
// read.

extern "C" __attribute__((visibility("default"))) int dlclose(void*)
{
    return 0;
}
