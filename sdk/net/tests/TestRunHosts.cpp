// TestRunHosts.cpp — the hosts these tests' run lets plain HTTP reach: their local servers listen on
// 127.0.0.1 and are asked both by that address and by the name "localhost", so the run names both
// (a setting the run is given already is kept). The hosts are read at the first request.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool kHostsNamed = [] { return ::setenv("ZV_NET_PLAIN_HTTP_HOSTS", "127.0.0.1,localhost", 0) == 0; }();

}  // namespace
