// bake CONTENT OUTPUT: turns the descriptions under CONTENT into the files that the game loads.
// BRINDLEMOOR_BAKE_CACHE may name a folder in which several checkouts share their results.

#include <fmt/format.h>

#include <cstdlib>

#include "bake/bakery.h"
#include "bake/models/model_baker.h"
#include "bake/sounds/sound_baker.h"

int main(int argumentCount, char** arguments) try {
    if (argumentCount != 3 || !std::filesystem::is_directory(arguments[1])) {
        fmt::print(stderr, "usage: bake CONTENT_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const bake::ModelBaker models;
    const bake::SoundBaker sounds;
    const std::vector<const bake::Baker*> bakers{&models, &sounds};

    const char* cache = std::getenv("BRINDLEMOOR_BAKE_CACHE");
    const bake::BakeReport report = bake::BakeContent(bakers, {arguments[1], arguments[2], cache ? cache : ""});
    for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
    fmt::print("baked {}, from the cache {}, unchanged {}, removed {}, faulty {}\n", report.baked, report.fromCache,
               report.unchanged, report.removed, report.faults.size());
    return report.faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
