// dlopen of SDL2's shared library by its run-time name, and the functions looked up in it.
#include "engine/platform/SdlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <string>
#include <type_traits>

namespace engine {
namespace {

// Loads SDL2 at run time and fills a table of function pointers, so SDL need not be present when
// the program starts. The work runs once, under loadOnce, and ends either with loadedLibrary
// pointing to a complete table or with a reason in loadError. Both accessors read that pointer, so
// callers never receive a partly filled table.
constexpr const char* LIBRARY = "libSDL2-2.0.so.0";

std::once_flag loadOnce;
SdlLibrary library;
std::atomic<const SdlLibrary*> loadedLibrary{nullptr};
std::string loadError;

void loadLibrary() {
    void* handle = dlopen(LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        const char* reason = dlerror();
        loadError = std::string("SDL2 cannot be loaded: ") + (reason ? reason : LIBRARY);
        return;
    }
    std::string missing;
    // The slot's own type decides the cast, so each name must match the field it is bound to.
    // Missing names are collected, not stopped at, and the error lists them together, as in
    // "SDL_Quit, SDL_SetHint".
    auto bind = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, name));
        if (!slot) {
            missing += missing.empty() ? name : std::string(", ") + name;
        }
    };
    bind(library.CloseAudioDevice, "SDL_CloseAudioDevice");
    bind(library.CreateRenderer, "SDL_CreateRenderer");
    bind(library.CreateTexture, "SDL_CreateTexture");
    bind(library.CreateWindow, "SDL_CreateWindow");
    bind(library.DestroyRenderer, "SDL_DestroyRenderer");
    bind(library.DestroyTexture, "SDL_DestroyTexture");
    bind(library.DestroyWindow, "SDL_DestroyWindow");
    bind(library.GetCurrentVideoDriver, "SDL_GetCurrentVideoDriver");
    bind(library.GetError, "SDL_GetError");
    bind(library.GetRendererOutputSize, "SDL_GetRendererOutputSize");
    bind(library.GetWindowSize, "SDL_GetWindowSize");
    bind(library.InitSubSystem, "SDL_InitSubSystem");
    bind(library.LockAudioDevice, "SDL_LockAudioDevice");
    bind(library.OpenAudioDevice, "SDL_OpenAudioDevice");
    bind(library.PauseAudioDevice, "SDL_PauseAudioDevice");
    bind(library.PollEvent, "SDL_PollEvent");
    bind(library.Quit, "SDL_Quit");
    bind(library.QuitSubSystem, "SDL_QuitSubSystem");
    bind(library.RenderClear, "SDL_RenderClear");
    bind(library.RenderCopyExF, "SDL_RenderCopyExF");
    bind(library.RenderPresent, "SDL_RenderPresent");
    bind(library.SetHint, "SDL_SetHint");
    bind(library.SetRenderDrawColor, "SDL_SetRenderDrawColor");
    bind(library.SetTextureBlendMode, "SDL_SetTextureBlendMode");
    bind(library.UnlockAudioDevice, "SDL_UnlockAudioDevice");
    bind(library.UpdateTexture, "SDL_UpdateTexture");
    if (!missing.empty()) {
        loadError = std::string(LIBRARY) + " lacks " + missing;
        return;
    }
    // Stored last: a thread that sees the pointer through ifLoaded also sees each slot filled.
    loadedLibrary.store(&library);
}

}  // namespace

// A failed load is remembered and not tried again. The error text belongs to this unit and does
// not change after the one attempt.
const SdlLibrary* SdlLibrary::load(const char*& error) {
    std::call_once(loadOnce, loadLibrary);
    const SdlLibrary* result = loadedLibrary.load();
    error = result ? "" : loadError.c_str();
    return result;
}

// Never starts a load; null means that none has finished or that it failed.
const SdlLibrary* SdlLibrary::ifLoaded() {
    return loadedLibrary.load();
}

}  // namespace engine
