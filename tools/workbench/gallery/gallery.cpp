/*
 * Looks up each requested subject in a table, lets its function fill a contact sheet, then saves
 * the sheet and prints its path. Subjects run one after another, and the first failure ends the
 * run with exit code 1, leaving the pictures already written.
 */
#include "workbench/gallery/gallery.h"

#include <fmt/format.h>

#include <algorithm>

#include "workbench/gallery/model_pictures.h"
#include "workbench/gallery/screen_pictures.h"

namespace workbench {
namespace {

struct GallerySubject {
    std::string_view name;
    bool isUsual;
    // `request` is what follows the subject's name and a colon.
    void (*takePictures)(ContactSheet& sheet, std::string_view request);
};

// The functions share one signature, so the subjects that take no request are wrapped in lambdas
// that ignore it. Those marked usual run, in this order, when none is named.
constexpr GallerySubject GALLERY_SUBJECTS[] = {
    {"creatures", true, [](ContactSheet& sheet, std::string_view) { PictureHeroes(sheet); }},
    {"animals", true, [](ContactSheet& sheet, std::string_view) { PictureModels(sheet, "prey/,hunters/"); }},
    {"worlds", true, PictureWorlds},
    {"windows", true, PictureWindows},
    {"road", false, PictureRoad},
    {"models", false, PictureModels},
    {"clips", false, PictureClips},
};

void PictureSubject(const std::filesystem::path& folder, std::string_view text) {
    const std::string_view name = text.substr(0, text.find(':'));
    const auto* subject = std::ranges::find(GALLERY_SUBJECTS, name, &GallerySubject::name);
    if (subject == std::end(GALLERY_SUBJECTS)) throw std::runtime_error(fmt::format("unknown subject \"{}\"", name));
    ContactSheet sheet(folder / name);
    // Skips the name and its colon: "models:prey/" leaves "prey/". For plain "worlds" the start is
    // held at the text's length, since substr throws beyond it.
    subject->takePictures(sheet, text.substr(std::min(name.size() + 1, text.size())));
    fmt::print("{}\n", sheet.Save().string());
}

}  // namespace

int RunGallery(const std::filesystem::path& folder, std::vector<std::string> subjects) try {
    if (subjects.empty()) {
        for (const GallerySubject& subject : GALLERY_SUBJECTS) {
            if (subject.isUsual) subjects.emplace_back(subject.name);
        }
    }
    for (const std::string& subject : subjects) PictureSubject(folder, subject);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "gallery: {}\n", error.what());
    return 1;
}

}  // namespace workbench
