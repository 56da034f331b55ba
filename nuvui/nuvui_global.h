/*
 * Exports the library's names when NUVUI_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(NUVUI_LIBRARY)
#define NUVUI_EXPORT Q_DECL_EXPORT
#else
#define NUVUI_EXPORT Q_DECL_IMPORT
#endif
