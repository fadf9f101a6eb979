// main.cpp — zv-localbackend: serves the local back end on 127.0.0.1 until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "LocalBackend.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto config = LocalBackend::parseCommandLine(args, error);
    if (!config) {
        std::fprintf(stderr, "zv-localbackend: %s\nusage: zv-localbackend [--port N] [--port-file PATH] [--fixtures DIR] [--test-secret-file PATH]\n",
                     error.c_str());
        return 2;
    }
    // The signals are taken by sigwait below, not by handlers; block them before any thread
    // starts so every thread inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    LocalBackend::Server server(*config);
    if (!server.start(error)) {
        std::fprintf(stderr, "zv-localbackend: %s\n", error.c_str());
        return 1;
    }
    std::fprintf(stderr, "zv-localbackend: serving %s from %s\n", server.baseURL().c_str(),
                 config->fixturesRoot.c_str());
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
