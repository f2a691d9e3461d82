/*
 * Satisfies calls to init with an empty body that ignores the flag.
 */
#include "platform/kcl/kcl_lib.h"

void kclLib::init(bool) {}
