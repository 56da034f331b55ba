/*
 * Export macro: exports when building the engine library, imports otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(NUVENGINE_LIBRARY)
#define NUVENGINE_EXPORT Q_DECL_EXPORT
#else
#define NUVENGINE_EXPORT Q_DECL_IMPORT
#endif
