#include "nuvui.h"
