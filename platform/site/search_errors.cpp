/*
 * Maps a search result code to a constant English text. Each text is a string literal, so callers
 * may keep the pointer and must not free it, and a code outside the known ones still gets a text.
 */
#include "platform/site/site.h"

const char* srchErrorMessage(int code) {
    switch (code) {
        case SRCH_OK:
            return "no error";
        case SRCH_NO_DIRECTORY:
            return "no directory of the search path exists";
        case SRCH_NOT_FOUND:
            return "not found in any directory of the search path";
        case SRCH_BUFFER_TOO_SMALL:
            return "the path found is too long for the buffer";
        case SRCH_BAD_ARGUMENT:
            return "invalid search handle or argument";
        default:
            return "unknown search error";
    }
}
