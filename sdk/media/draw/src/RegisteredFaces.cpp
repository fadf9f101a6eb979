// RegisteredFaces.cpp — registered font files handed to fontconfig the first time a text needs
// them: a process that registers faces and draws no text never starts the font library, and the
// files come in one batch rather than one rebuild of the font set each.
#include "RegisteredFaces.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace sdk::drawing {

namespace {

// How many times files were handed to the font library. Pango's default font map is the calling
// thread's own, and each map keeps the font set it read and the fonts it matched: a thread reads
// them again before its next text whenever files came since its map last did, whichever thread
// handed them over.
std::atomic<std::uint64_t> handOvers{0};

}  // namespace

void useRegisteredFaces() {
    static std::atomic<std::size_t> handed{0};
    if (FontManager::registeredFileCount() != handed.load(std::memory_order_acquire)) {
        static std::mutex mutex;
        std::lock_guard lock(mutex);
        const auto files = FontManager::registeredFiles(handed.load(std::memory_order_relaxed));
        if (!files.empty()) {
            for (const auto& file : files)
                FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str()));
            // Counted before the files are marked handed: a thread that finds nothing new to hand
            // over finds this hand-over to read.
            handOvers.fetch_add(1, std::memory_order_acq_rel);
            handed.store(handed.load(std::memory_order_relaxed) + files.size(), std::memory_order_release);
        }
    }
    // The hand-over this thread's map read last, under a thread key rather than a thread_local:
    // this library is loaded after the process starts, where a thread_local would live in
    // dynamic thread storage, which the sanitizer builds' leak checker cannot always walk at exit.
    static const pthread_key_t seenKey = [] {
        pthread_key_t key;
        pthread_key_create(&key, nullptr);
        return key;
    }();
    const std::uint64_t now = handOvers.load(std::memory_order_acquire);
    if (reinterpret_cast<std::uintptr_t>(pthread_getspecific(seenKey)) == now) return;
    pthread_setspecific(seenKey, reinterpret_cast<void*>(static_cast<std::uintptr_t>(now)));
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map));
}

}  // namespace sdk::drawing
