// MovieService.h — the movie operations answered by the movie service, zv-movie, a process of its
// own found with the sdk's programs; the media library's movies go there, so FFmpeg and the
// libraries behind it are never mapped in the application.
#pragma once

#include <string>
#include <string_view>

#include "MediaLibraries.h"

namespace sdk::detail {

// The service's table, or nothing (and why in `why`) when its program is not there or does not
// start; safe from any thread. Each call goes to a service process of its own while it runs, so
// a long export does not hold up a probe on another thread.
const MovieBackend* movieService(std::string& why);

// Where the service's program is looked for first: the sdk's programs folder beside its libraries
// ("bin" next to "lib"), then the libraries' own folder, then the running program's folder.
std::string movieServiceProgram();
// The same for another of the media library's service programs (zv-codereader).
std::string serviceProgram(std::string_view name);

// The environment a service program is started with: the one this process was launched with,
// copied when the media library was loaded. A service may be started from any thread, and reading
// the live environment there would race with a `setenv` elsewhere (the C library does not lock it).
char* const* serviceEnvironment();

}  // namespace sdk::detail
