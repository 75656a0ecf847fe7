/*
 * Takes pictures of the running game, one run for each window sample or level. The request is
 * parsed once; then each chosen entry is staged at the asked size, captured and quit before the
 * next is staged.
 */
#include "workbench/gallery/screen_pictures.h"

#include "engine/loop/application.h"
#include "engine/render/rendering.h"
#include "harness/gallery/road_level.h"
#include "harness/gallery/window_sample.h"
#include "workbench/commands/screen_size.h"
#include "workbench/gallery/telling_moment.h"

namespace workbench {

using namespace engine;

namespace {

class ScreenRequest {
public:
    explicit ScreenRequest(std::string_view request) {
        const auto fields = Split(request, ':');
        prefixes = Split(fields.front(), ',');
        if (fields.size() > 1) size = ParseScreenSize(fields[1]);
    }

    bool Wants(std::string_view name) const {
        // An empty prefix matches every name, so ":540x960" changes the size and still chooses all
        // windows.
        return std::ranges::any_of(prefixes, [name](std::string_view prefix) { return name.starts_with(prefix); });
    }

    Vector2Int size = ApplicationSettings().screenSize;

private:
    // These are views into the request's text, which must outlive this object.
    std::vector<std::string_view> prefixes;
};

}  // namespace

void PictureWindows(ContactSheet& sheet, std::string_view request) {
    const ScreenRequest chosen(request);
    for (const harness::WindowSample& sample : harness::WindowSample::All()) {
        if (!chosen.Wants(sample.name)) continue;
        sample.Stage(chosen.size);
        sheet.Add(sample.name, Rendering::CaptureScreen());
        Application::Quit();
    }
}

void PictureWorlds(ContactSheet& sheet, std::string_view request) {
    const ScreenRequest chosen(request);
    for (const harness::RoadLevel& level : harness::RoadLevel::All()) {
        const std::string name = level.chunkIndex == 0 ? EnumName(level.state) : level.Name();
        // An empty request takes the first chunk of each state. With a request the name alone
        // decides, so a prefix can bring in later chunks too, and ":540x960" takes every level.
        if (request.empty() ? level.chunkIndex != 0 : !chosen.Wants(name)) continue;
        level.Stage({.screenSize = chosen.size});
        sheet.Add(name, CaptureTellingMoment());
        Application::Quit();
    }
}

}  // namespace workbench
