// A library that somebody plants under the name of one the host needs. Were it ever
// loaded, it would end the process at once with its own exit status.
#include <unistd.h>

namespace {

constexpr int plantedLibraryStatus = 97;

__attribute__((constructor)) void announcePlantedLibrary() {
    static const char message[] = "planted library loaded\n";
    ::write(2, message, sizeof message - 1);
    ::_exit(plantedLibraryStatus);
}

}  // namespace
