/*
 * Holds the shared dual-order settings, both 0 until something sets them.
 */
#include "meet/DualOrder.h"

int MalesFirst = 0;
int StartAfterRun = 0;
