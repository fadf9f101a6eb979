// MovieServiceMain.cpp — zv-movie, the movie service: the process that reads, composes and writes
// movies for the application (as a phone's media service does), so that FFmpeg and the libraries
// behind it are mapped here and not in the application. It answers the media library's requests
// one at a time on its standard input and output and ends when the other end closes.
#include <csignal>
#include <cstdio>
#include <string>

#include "MediaLibraries.h"
#include "MovieChannel.h"
#include "MovieMessages.h"

namespace zv_movie_service {
namespace {

namespace movie = sdk::detail::movie;

template <typename T>
void answer(movie::Writer& out, const sdk::Result<T, sdk::Error>& result) {
    out.u8(result ? 1 : 0);
    if (!result) out.error(result.error());
}

std::string handle(const sdk::detail::MovieBackend& movies, const std::string& message) {
    movie::Reader in(message);
    movie::Writer out;
    const auto operation = static_cast<movie::Operation>(in.u8());
    switch (operation) {
    case movie::Operation::probe: {
        const auto path = in.text();
        if (!in.atEnd()) break;
        auto info = movies.probe(path);
        answer(out, info);
        if (info) movie::writeInfo(out, info.value());
        return out.bytes();
    }
    case movie::Operation::exportMovie: {
        const auto request = movie::readRequest(in);
        if (!in.atEnd()) break;
        answer(out, movies.exportMovie(request));
        return out.bytes();
    }
    case movie::Operation::writeTestMovie: {
        const auto path = in.text();
        const int width = in.integer(), height = in.integer(), frames = in.integer(), fps = in.integer(),
                  rotation = in.integer();
        sdk::video::LaterFrames later;
        later.width = in.integer();
        later.height = in.integer();
        later.frames = in.integer();
        if (!in.atEnd()) break;
        answer(out, movies.writeTestMovie(path, width, height, frames, fps, rotation, later));
        return out.bytes();
    }
    case movie::Operation::readFrame: {
        const auto path = in.text();
        const int index = in.integer();
        if (!in.atEnd()) break;
        auto frame = movies.readFrame(path, index);
        answer(out, frame);
        if (frame) out.image(frame.value());
        return out.bytes();
    }
    }
    movie::Writer refused;
    refused.u8(0);
    refused.error(sdk::Error{std::string(sdk::video::errorDomain), 22, "The movie service could not read the request.", {}});
    return refused.bytes();
}

}  // namespace
}  // namespace zv_movie_service

int main() {
    std::signal(SIGPIPE, SIG_IGN);
    const auto* movies = sdk_movie_backend();
    // The first message says the service is up and its libraries are loaded.
    if (!sdk::detail::movie::sendMessage(1, movies ? "ready" : "")) return 1;
    if (!movies) return 1;
    std::string request;
    while (sdk::detail::movie::receiveMessage(0, request, sdk::detail::movie::maximumMessage)) {
        if (!sdk::detail::movie::sendMessage(1, zv_movie_service::handle(*movies, request))) break;
    }
    return 0;
}
