#include "core/AppLifetime.h"

#include <algorithm>

#include "core/Files.h"
#include "core/SettingsFiles.h"

namespace orvana {

void AppLifetime::endProgram() {
    ending_ = true;
    ++endRequests_;
    // A stopper may run a window's handler that registers or drops others: go over a copy.
    const auto stoppers = stoppers_;
    for (const auto& registered : stoppers)
        if (const Handle stop = registered.lock()) (*stop)();
    std::erase_if(stoppers_, [](const auto& registered) { return registered.expired(); });
    if (quit_) quit_();
}

AppLifetime::Handle AppLifetime::onEnd(std::function<void()> stop) {
    auto handle = std::make_shared<const std::function<void()>>(std::move(stop));
    stoppers_.push_back(handle);
    return handle;
}

void endAndRestart(AppLifetime& lifetime) {
    deleteFile(files::privatePath(files::kRunOVXim));
    lifetime.requestRestart();
    lifetime.endProgram();
}

}  // namespace orvana
