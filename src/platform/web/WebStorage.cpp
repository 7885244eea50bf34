#include "platform/web/WebStorage.h"

#include <emscripten.h>

#include <utility>

namespace platform {
namespace {
std::function<void(bool)>& WhenMounted() {
    static std::function<void(bool)> then;
    return then;
}
}  // namespace
}  // namespace platform

// Called back by the page once the browser's copy is loaded.
extern "C" EMSCRIPTEN_KEEPALIVE void metro_web_storage_mounted(int lasting) {
    std::function<void(bool)> then = std::move(platform::WhenMounted());
    if (then) then(lasting != 0);
}

// JavaScript below, laid out as such.
// clang-format off
// Module.metroStorage.writing stays true until the last write has reached the browser: a test that
// reloads the page waits for it.
EM_JS(void, metro_web_storage_mount, (const char* dir), {
    var path = UTF8ToString(dir);
    Module.metroStorage = Module.metroStorage || {writing: false, again: false, writes: 0};
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        if (error) console.warn("WebStorage: the browser keeps no saved data here (" + error + ")");
        _metro_web_storage_mounted(error ? 0 : 1);
    });
});

EM_JS(void, metro_web_storage_flush, (), {
    var state = Module.metroStorage;
    if (!state) return;
    if (state.writing) {
        state.again = true;
        return;
    }
    state.writing = true;
    var write = function() {
        FS.syncfs(false, function(error) {
            if (error) console.warn("WebStorage: saving to the browser failed (" + error + ")");
            state.writes++;
            if (state.again) {
                state.again = false;
                write();
            } else {
                state.writing = false;
            }
        });
    };
    write();
});
// clang-format on

namespace platform {

void WebStorage::MountThen(const std::filesystem::path& dir, std::function<void(bool lasting)> then) {
    WhenMounted() = std::move(then);
    metro_web_storage_mount(dir.string().c_str());
}

void WebStorage::Flush() {
    metro_web_storage_flush();
}

}  // namespace platform
