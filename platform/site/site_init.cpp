/*
 * Start-up needs no work here: neither argument is read, so null is accepted for both.
 */
#include "platform/site/site.h"

int siteInit(int*, char**) { return 0; }
