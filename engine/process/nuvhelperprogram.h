#pragma once
#include "nuvengine_global.h"

#include <QString>

// The small programs the program starts to do risky work in a process of
// their own (reading models, decoding pictures), installed beside it.
class NUVENGINE_EXPORT NuvHelperProgram
{
public:
    // The program's path, beside this program or one folder up for the
    // programs (tests, benchmarks) that live in a folder of their own under
    // it; empty when it is not installed.
    static QString path(const QString& name);
};
