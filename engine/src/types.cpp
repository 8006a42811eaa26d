#include "eng/types.h"
