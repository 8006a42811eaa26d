#include "app/globals.h"
