#include <dlfcn.h>

#include <string>

#include "cli/cli_support.hpp"
#include "cli/picture_job.hpp"

namespace hw::cli {

namespace {

// Where the module is: beside the program in the build tree, in the library folder once installed.
std::vector<std::filesystem::path> module_candidates() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    const auto folder = program.parent_path();
    return {folder / kPictureModuleFile, folder / HOLTWINDER_PICTURE_MODULE_DIR / kPictureModuleFile};
}

PictureModuleEntry load_module() {
    std::string reason = "not found";
    for (const auto& candidate : module_candidates()) {
        if (!std::filesystem::exists(candidate)) {
            continue;
        }
        // Kept loaded until the program ends: Qt's own clean-up runs at exit.
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            reason = dlerror();
            continue;
        }
        if (void* entry = dlsym(module, kPictureModuleEntry)) {
            return reinterpret_cast<PictureModuleEntry>(entry);
        }
        reason = dlerror();
    }
    throw CliFailure(std::string("The drawing module ") + kPictureModuleFile + " cannot be loaded (" +
                     reason + ") ... check installation");
}

}  // namespace

bool write_picture_file(PictureJob& job) {
    return load_module()(job);
}

}  // namespace hw::cli
