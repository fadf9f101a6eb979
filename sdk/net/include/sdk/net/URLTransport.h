// URLTransport.h — the process-wide start-up of the transfer library the sessions share.
#pragma once

namespace sdk {

struct URLTransport {
    // Runs the transfer library's process-wide start-up (its TLS library's included) now, which
    // the first session would run otherwise: a launch calls it on a background queue so that
    // the first session made on the main queue finds it done. Once per process; any thread.
    static void prepare();
};

}  // namespace sdk
