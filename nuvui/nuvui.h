#pragma once
// Chief header of the dialogs library.
#include "nuvui_global.h"
